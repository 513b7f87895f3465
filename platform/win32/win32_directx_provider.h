#pragma once

#include "platform/directx_provider.h"

namespace tamsendor::win32 {

// Asks the DirectX diagnostic provider (IDxDiagProvider, the COM object the diagnostic tool itself
// uses) for the first display device and the first sound device, and waits for the answer: for
// the helper program, whose whole task this is (the program asks through ChildDirectXProvider).
class Win32DirectXProvider {
 public:
  platform::DirectXFacts Query();
};

}  // namespace tamsendor::win32
