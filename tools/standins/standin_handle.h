#pragma once

#include <windows.h>

#include <memory>

namespace tamsendor::standin {

// A kernel handle (file, process, thread, mutex) closed when its owner goes; null holds nothing,
// so a failed CreateFile's INVALID_HANDLE_VALUE is turned into null before it is owned. The
// program's own handle owners are not used here: the stand-ins share no code with what they test.
struct HandleCloser {
  void operator()(HANDLE handle) const noexcept { CloseHandle(handle); }
};
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

}  // namespace tamsendor::standin
