#pragma once

#include <functional>
#include <utility>

#include "platform/background_work.h"
#include "platform/ui_thread.h"

namespace tamsendor::fakes {

// The work runs at once, as if another thread had been quick; its `done` is posted, so it runs
// only when the test lets the user-interface thread run.
class FakeBackgroundWork : public platform::BackgroundWork {
 public:
  explicit FakeBackgroundWork(platform::Dispatcher& ui) : ui_(ui) {}
  int pieces = 0;
  void Run(std::function<void()> work, std::function<void()> done) override {
    ++pieces;
    work();
    ui_.Post(std::move(done));
  }

 private:
  platform::Dispatcher& ui_;
};

}  // namespace tamsendor::fakes
