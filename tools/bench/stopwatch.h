#pragma once

#include <windows.h>

namespace tamsendor::bench {

// Milliseconds on the performance counter, for timing a step.
inline double NowMs() {
  LARGE_INTEGER count, frequency;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace tamsendor::bench
