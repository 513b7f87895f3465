/*
 * Picks which memory figure to report and gives it in whole gigabytes, rounding installed memory
 * and cutting managed memory.
 */
#include "report/system_memory.h"

namespace tamsendor::report {

namespace {
constexpr std::uint64_t kGigabyte = 1073741824;
}

SystemMemory ReportedSystemMemory(std::optional<std::uint64_t> installedKilobytes,
                                  std::uint64_t managedBytes) {
  if (installedKilobytes && *installedKilobytes != 0)
    return {*installedKilobytes * 1024, true};
  return {managedBytes, false};
}

std::uint64_t WholeGigabytes(const SystemMemory& memory) {
  if (memory.Installed)
    return (memory.Bytes + kGigabyte / 2) / kGigabyte;
  return memory.Bytes / kGigabyte;
}

}  // namespace tamsendor::report
