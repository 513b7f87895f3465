/*
 * Stands in for the DirectX provider: each question is answered with `devices` as they are when
 * the answer comes, within Ask when built without timers, else from a timer `answerAfterMs` later;
 * at most one answer waits.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/directx_provider.h"
#include "platform/ui_thread.h"

namespace tamsendor::fakes {

// Answers with `devices`: at once, or, given timers, `answerAfterMs` later, as the helper process
// does.
class FakeDirectXProvider : public platform::DirectXProvider {
 public:
  FakeDirectXProvider() = default;
  FakeDirectXProvider(platform::Timers& timers, std::uint32_t answerAfterMs)
      : timers_(&timers), answerAfterMs_(answerAfterMs) {}
  // A waiting timer must not call into a destroyed fake.
  ~FakeDirectXProvider() override { Cancel(); }

  platform::DirectXFacts devices;
  int queries = 0;
  int cancels = 0;

  void Ask(Answer answer) override {
    // A second question drops the waiting one and counts it in `cancels`.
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
