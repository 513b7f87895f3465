#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/directx_provider.h"

namespace tamsendor::win32 {

// Asks the DirectX diagnostic provider in a short-lived process of our helper program instead of
// this one: the provider loads Direct3D, OpenGL and the sound stack into the process that asks,
// some 28 MB and five threads that would stay for the rest of the session. The helper prints the
// four facts (FactsText) and ends; one that has not ended within the time limit is ended, and the
// facts are then empty, as when the provider gives none.
class ChildDirectXProvider : public platform::DirectXProvider {
 public:
  static constexpr DWORD kTimeLimitMs = 120000;

  // `helper` is the helper's full path (beside the program), started with `arguments`.
  ChildDirectXProvider(std::wstring helper, std::wstring arguments,
                       DWORD timeLimitMs = kTimeLimitMs);

  platform::DirectXFacts Query() override;

  // What the helper prints: a line "Name=value" a fact, UTF-8; line breaks in a value become
  // blanks. Reading takes the known names and ignores anything else.
  static std::string FactsText(const platform::DirectXFacts& devices);
  static platform::DirectXFacts FromFactsText(std::string_view text);

 private:
  std::wstring helper_;
  std::wstring arguments_;
  DWORD timeLimitMs_;
};

}  // namespace tamsendor::win32
