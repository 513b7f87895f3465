#pragma once

#include <functional>

namespace tamsendor::platform {

// Work that would hold the window still for a noticeable time (reading a large page) runs on a
// thread of its own; what the window does with the result runs on the user-interface thread.
class BackgroundWork {
 public:
  virtual ~BackgroundWork() = default;
  // Runs `work` on another thread, one piece after another in the order given, and then `done`
  // on the user-interface thread. `work` must not touch anything the user-interface thread
  // uses; `done` may. Work still waiting when this object goes is dropped, with its `done`.
  virtual void Run(std::function<void()> work, std::function<void()> done) = 0;
};

}  // namespace tamsendor::platform
