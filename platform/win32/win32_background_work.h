#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/background_work.h"
#include "platform/ui_thread.h"

namespace tamsendor::win32 {

// One worker thread, started with the first piece of work; its results reach the user-interface
// thread through the dispatcher. Going, it finishes the piece under way (closing the program
// waits that long, at most the second a large page takes) and drops the rest.
class Win32BackgroundWork : public platform::BackgroundWork {
 public:
  explicit Win32BackgroundWork(platform::Dispatcher& dispatcher);
  ~Win32BackgroundWork() override;
  Win32BackgroundWork(const Win32BackgroundWork&) = delete;
  Win32BackgroundWork& operator=(const Win32BackgroundWork&) = delete;

  void Run(std::function<void()> work, std::function<void()> done) override;

 private:
  void Serve();

  platform::Dispatcher& dispatcher_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<std::function<void()>, std::function<void()>>> queue_;
  bool stopping_ = false;
  // Read where a `done` runs: false once this object is going.
  std::shared_ptr<bool> alive_;
  std::thread worker_;
};

}  // namespace tamsendor::win32
