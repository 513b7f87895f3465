#include "platform/win32/win32_background_work.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "platform/win32/win32_ui_thread.h"
#include "tests/win32/message_pump.h"

namespace tamsendor::win32 {
namespace {

// The work runs on another thread, one piece after another in order; each `done` then runs on
// the window's thread.
TEST(Win32BackgroundWorkTest, WorkRunsElsewhereInOrderAndItsEndHere) {
  Win32UiThread ui;
  Win32BackgroundWork background(ui);
  const DWORD here = GetCurrentThreadId();
  std::vector<int> worked;  // written by the worker only, read once every done has run
  std::vector<int> done;
  std::atomic<bool> elsewhere{true};
  for (int piece = 0; piece < 3; ++piece)
    background.Run(
        [&, piece] {
          if (GetCurrentThreadId() == here)
            elsewhere = false;
          Sleep(50);
          worked.push_back(piece);
        },
        [&, piece] {
          EXPECT_EQ(GetCurrentThreadId(), here);
          done.push_back(piece);
        });
  ASSERT_TRUE(tamsendor::testing::PumpUntil([&] { return done.size() == 3; }, 10000));
  EXPECT_TRUE(elsewhere);
  EXPECT_EQ(worked, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(done, (std::vector<int>{0, 1, 2}));
}

// Going, it finishes the piece under way and drops the rest, and no `done` runs afterwards.
TEST(Win32BackgroundWorkTest, GoingFinishesThePieceUnderWayAndDropsTheRest) {
  Win32UiThread ui;
  int worked = 0;
  int done = 0;
  {
    Win32BackgroundWork background(ui);
    background.Run(
        [&] {
          Sleep(300);
          ++worked;
        },
        [&] { ++done; });
    background.Run([&] { ++worked; }, [&] { ++done; });
    Sleep(100);  // the first piece is under way
  }
  EXPECT_EQ(worked, 1);
  tamsendor::testing::PumpUntil([] { return false; }, 300);
  EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace tamsendor::win32
