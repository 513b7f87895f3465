#pragma once

#include <cstdint>
#include <optional>

namespace tamsendor::report {

// The machine's memory as the report and its twin state it.
struct SystemMemory {
  std::uint64_t Bytes = 0;
  // The installed memory, from the firmware's list of modules; false: the memory the system
  // manages, which falls short of the installed by what the firmware and the devices keep.
  bool Installed = false;
};

// The installed memory when the system tells it (a figure of 0 tells nothing); the memory the
// system manages otherwise.
SystemMemory ReportedSystemMemory(std::optional<std::uint64_t> installedKilobytes,
                                  std::uint64_t managedBytes);

// The size in whole gigabytes: the installed memory rounded to the nearest, as the modules are
// sold; the managed memory cut, as the report has always shown it.
std::uint64_t WholeGigabytes(const SystemMemory& memory);

}  // namespace tamsendor::report
