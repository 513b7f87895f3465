#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/win32/child_directx_provider.h"
#include "platform/win32/text.h"
#include "platform/win32/win32_directx_provider.h"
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

// The shipped helper, asked as the program asks it, tells what the provider tells this process.
TEST(ChildDirectXProviderTest, TheHelperTellsWhatTheProviderTells) {
  ChildDirectXProvider child(Widen(ProgramsFolder()) + L"tamsendor_update.exe", L"--directx-facts");
  const platform::DirectXFacts fromHelper = child.Query();
  const platform::DirectXFacts here = Win32DirectXProvider().Query();
  EXPECT_FALSE(fromHelper.CardName.empty());
  EXPECT_EQ(fromHelper.CardName, here.CardName);
  EXPECT_EQ(fromHelper.DisplayMemory, here.DisplayMemory);
  EXPECT_EQ(fromHelper.DriverVersion, here.DriverVersion);
  EXPECT_EQ(fromHelper.Sound, here.Sound);
}

// A helper that never ends is ended at the time limit, and the facts are empty; one that is
// missing gives none either.
TEST(ChildDirectXProviderTest, AHelperThatHangsIsEndedAtTheLimitAndAMissingOneGivesNothing) {
  const auto started = std::chrono::steady_clock::now();
  ChildDirectXProvider hanging(Widen(ProgramsFolder()) + L"sleeper.exe", L"0 600000", 1500);
  EXPECT_TRUE(hanging.Query().CardName.empty());
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_GE(took, std::chrono::milliseconds(1400));
  EXPECT_LT(took, std::chrono::seconds(30));

  ChildDirectXProvider missing(Widen(ProgramsFolder()) + L"no_such_helper.exe", L"--directx-facts");
  EXPECT_TRUE(missing.Query().CardName.empty());
}

}  // namespace
}  // namespace tamsendor::win32
