#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/directx_provider.h"
#include "platform/system_folders.h"
#include "platform/ui_thread.h"

namespace tamsendor::fakes {

// A Windows installation's folders; its code page turns the byte 0xE6 into "æ", as CP1252 does,
// and leaves the rest.
class FakeSystemFolders : public platform::SystemFolders {
 public:
  std::string system = "C:\\Windows\\system32";
  std::string temporary = "C:\\Users\\Jane Doe\\AppData\\Local\\Temp\\";
  std::string SystemFolder() const override { return system; }
  std::string documents = "C:\\Users\\Jane Doe\\Documents\\";
  std::string TemporaryFolder() const override { return temporary; }
  std::string DocumentsFolder() const override { return documents; }
  std::string AnsiToUtf8(std::string_view ansi) const override {
    std::string utf8;
    for (const char c : ansi)
      utf8 += c == '\xE6' ? std::string("\xC3\xA6") : std::string(1, c);
    return utf8;
  }
};

// Answers with `devices`: at once, or, given timers, `answerAfterMs` later, as the helper process
// does.
class FakeDirectXProvider : public platform::DirectXProvider {
 public:
  FakeDirectXProvider() = default;
  FakeDirectXProvider(platform::Timers& timers, std::uint32_t answerAfterMs)
      : timers_(&timers), answerAfterMs_(answerAfterMs) {}
  ~FakeDirectXProvider() override { Cancel(); }

  platform::DirectXFacts devices;
  int queries = 0;
  int cancels = 0;

  void Ask(Answer answer) override {
    Cancel();
    ++queries;
    if (timers_ == nullptr) {
      answer(devices);
      return;
    }
    pending_ = timers_->After(answerAfterMs_, [this, answer = std::move(answer)] {
      pending_.reset();
      answer(devices);
    });
  }
  void Cancel() override {
    if (!pending_)
      return;
    ++cancels;
    timers_->Cancel(*pending_);
    pending_.reset();
  }
  bool Asked() const { return pending_.has_value(); }

 private:
  platform::Timers* timers_ = nullptr;
  std::uint32_t answerAfterMs_ = 0;
  std::optional<platform::TimerId> pending_;
};

}  // namespace tamsendor::fakes
