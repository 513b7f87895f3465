#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/win32/child_directx_provider.h"
#include "platform/win32/text.h"
#include "platform/win32/win32_directx_provider.h"
#include "platform/win32/win32_ui_thread.h"
#include "tests/win32/message_pump.h"
#include "tests/win32/programs_folder.h"

namespace tamsendor::win32 {
namespace {

using testing::ProgramsFolder;

TEST(ChildDirectXProviderTest, TheFactsSurviveTheirWayThroughTheHelpersOutput) {
  platform::DirectXFacts devices{"Card \"one\"\r\nsecond line", "4096 MB", "31.0.15.3623",
                                 "Speakers = Realtek"};
  const platform::DirectXFacts read =
      ChildDirectXProvider::FromFactsText(ChildDirectXProvider::FactsText(devices));
  EXPECT_EQ(read.CardName, "Card \"one\"  second line");
  EXPECT_EQ(read.DisplayMemory, "4096 MB");
  EXPECT_EQ(read.DriverVersion, "31.0.15.3623");
  EXPECT_EQ(read.Sound, "Speakers = Realtek");
  // Lines it does not know, and Windows' line ends, change nothing.
  const platform::DirectXFacts other = ChildDirectXProvider::FromFactsText(
      "Noise\r\nCardName=A\r\nUnknown=B\r\nDriverVersion=1.2\r\n");
  EXPECT_EQ(other.CardName, "A");
  EXPECT_EQ(other.DriverVersion, "1.2");
  EXPECT_TRUE(other.DisplayMemory.empty());
}

// Asks `provider` and runs this thread's messages until the answer comes or `limitMs` is up.
std::optional<platform::DirectXFacts> AnswerOf(ChildDirectXProvider& provider, DWORD limitMs) {
  std::optional<platform::DirectXFacts> answer;
  provider.Ask([&answer](const platform::DirectXFacts& devices) { answer = devices; });
  tamsendor::testing::PumpUntil([&answer] { return answer.has_value(); }, limitMs);
  return answer;
}

// The shipped helper, asked as the program asks it, tells what the provider tells this process.
TEST(ChildDirectXProviderTest, TheHelperTellsWhatTheProviderTells) {
  Win32UiThread ui;
  ChildDirectXProvider child(ui, Widen(ProgramsFolder()) + L"tamsendor_update.exe",
                             L"--directx-facts");
  const std::optional<platform::DirectXFacts> fromHelper = AnswerOf(child, 60000);
  ASSERT_TRUE(fromHelper.has_value());
  const platform::DirectXFacts here = Win32DirectXProvider().Query();
  EXPECT_FALSE(fromHelper->CardName.empty());
  EXPECT_EQ(fromHelper->CardName, here.CardName);
  EXPECT_EQ(fromHelper->DisplayMemory, here.DisplayMemory);
  EXPECT_EQ(fromHelper->DriverVersion, here.DriverVersion);
  EXPECT_EQ(fromHelper->Sound, here.Sound);
}

// Asking returns at once, whatever the helper does: one that never ends is ended at the time
// limit and the answer is empty; one that is missing answers empty too. A cancelled question ends
// its helper without waiting for the limit, and its answer never comes.
TEST(ChildDirectXProviderTest, AskingNeverWaitsAndEveryQuestionEndsOrIsDropped) {
  using Clock = std::chrono::steady_clock;
  Win32UiThread ui;
  const std::wstring sleeper = Widen(ProgramsFolder()) + L"sleeper.exe";

  ChildDirectXProvider hanging(ui, sleeper, L"0 600000", 1500);
  const auto asked = Clock::now();
  std::optional<platform::DirectXFacts> answer;
  hanging.Ask([&answer](const platform::DirectXFacts& devices) { answer = devices; });
  EXPECT_LT(Clock::now() - asked, std::chrono::milliseconds(500)) << "asking waited";
  ASSERT_TRUE(tamsendor::testing::PumpUntil([&answer] { return answer.has_value(); }, 30000));
  const auto took = Clock::now() - asked;
  EXPECT_TRUE(answer->CardName.empty());
  EXPECT_GE(took, std::chrono::milliseconds(1400));

  ChildDirectXProvider missing(ui, Widen(ProgramsFolder()) + L"no_such_helper.exe",
                               L"--directx-facts");
  const std::optional<platform::DirectXFacts> none = AnswerOf(missing, 10000);
  ASSERT_TRUE(none.has_value()) << "a helper that cannot start must still answer";
  EXPECT_TRUE(none->CardName.empty());

  for (const bool byDestruction : {false, true}) {
    bool answered = false;
    auto cancelled = std::make_unique<ChildDirectXProvider>(ui, sleeper, L"0 600000");
    cancelled->Ask([&answered](const platform::DirectXFacts&) { answered = true; });
    tamsendor::testing::PumpUntil([] { return false; }, 500);  // the helper is under way
    const auto cancelledAt = Clock::now();
    if (byDestruction)
      cancelled.reset();
    else
      cancelled->Cancel();
    EXPECT_LT(Clock::now() - cancelledAt, std::chrono::seconds(10)) << byDestruction;
    tamsendor::testing::PumpUntil([] { return false; }, 500);
    EXPECT_FALSE(answered) << byDestruction;
  }
}

}  // namespace
}  // namespace tamsendor::win32
