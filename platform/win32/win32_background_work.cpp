#include "platform/win32/win32_background_work.h"

#include <windows.h>

namespace tamsendor::win32 {

Win32BackgroundWork::Win32BackgroundWork(platform::Dispatcher& dispatcher)
    : dispatcher_(dispatcher), alive_(std::make_shared<bool>(true)) {}

Win32BackgroundWork::~Win32BackgroundWork() {
  // The user-interface thread runs both this and every `done`, so one still queued there finds
  // the flag down.
  *alive_ = false;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_one();
  if (worker_.joinable())
    worker_.join();
}

void Win32BackgroundWork::Run(std::function<void()> work, std::function<void()> done) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    queue_.emplace_back(std::move(work), std::move(done));
  }
  if (!worker_.joinable())
    worker_ = std::thread([this] { Serve(); });
  wake_.notify_one();
}

void Win32BackgroundWork::Serve() {
  // Below the window's thread: the window's own messages come first.
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
  for (;;) {
    std::pair<std::function<void()>, std::function<void()>> next;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_)
        return;
      next = std::move(queue_.front());
      queue_.pop_front();
    }
    next.first();
    dispatcher_.Post([alive = alive_, done = std::move(next.second)] {
      if (*alive)
        done();
    });
  }
}

}  // namespace tamsendor::win32
