#pragma once

#include <cstdint>
#include <string>

namespace tamsendor::app {

// What a test sets in the environment for the programs' test builds (never shipped). Empty when
// the variable is not set or is too long.
std::string TestSetting(const wchar_t* name);

// Every wait of the program divided by TAMSENDOR_TEST_TIME_SCALE (1 to 100), so that a test runs
// a benchmark of several runs in seconds; 1 when it is not set or is no such number.
std::uint32_t TestTimeScale();

}  // namespace tamsendor::app
