#pragma once

#include <windows.h>

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/directx_provider.h"
#include "platform/ui_thread.h"
#include "platform/win32/handles.h"

namespace tamsendor::win32 {

// Asks the DirectX diagnostic provider in a short-lived process of our helper program instead of
// this one: the provider loads Direct3D, OpenGL and the sound stack into the process that asks,
// some 28 MB and five threads that would stay for the rest of the session. The helper prints the
// four facts (FactsText) and ends; one that has not ended within the time limit is ended, and the
// facts are then empty, as when the provider gives none. The helper is started and waited for on
// a thread of its own, so the window stays responsive for the seconds it takes.
class ChildDirectXProvider : public platform::DirectXProvider {
 public:
  static constexpr DWORD kTimeLimitMs = 120000;

  // `helper` is the helper's full path (beside the program), started with `arguments`; the
  // answers are handed to the user-interface thread through `dispatcher`.
  ChildDirectXProvider(platform::Dispatcher& dispatcher, std::wstring helper,
                       std::wstring arguments, DWORD timeLimitMs = kTimeLimitMs);
  // A question still open is cancelled: closing the program never waits for the helper.
  ~ChildDirectXProvider() override;
  ChildDirectXProvider(const ChildDirectXProvider&) = delete;
  ChildDirectXProvider& operator=(const ChildDirectXProvider&) = delete;

  void Ask(Answer answer) override;
  // Ends the helper if it still runs, and returns once its thread has.
  void Cancel() override;

  // What the helper prints: a line "Name=value" a fact, UTF-8; line breaks in a value become
  // blanks. Reading takes the known names and ignores anything else.
  static std::string FactsText(const platform::DirectXFacts& devices);
  static platform::DirectXFacts FromFactsText(std::string_view text);

 private:
  // The helper's output; nothing when it could not be started, did not end in time, or `stop`
  // was signalled (it is ended in both of the latter).
  std::string HelperOutput() const;

  platform::Dispatcher& dispatcher_;
  std::wstring helper_;
  std::wstring arguments_;
  DWORD timeLimitMs_;
  Handle stop_;
  // The open question's: false once it is cancelled, so an answer still on its way is dropped.
  std::shared_ptr<std::atomic<bool>> wanted_;
  std::thread asking_;
};

}  // namespace tamsendor::win32
