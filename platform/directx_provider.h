#pragma once

#include <string>

namespace tamsendor::platform {

// What DirectX tells of the machine: the first display device and the first sound device. Texts
// are UTF-8. The provider leaves a fact it does not give empty; the program's diagnosis, which
// also reads the diagnostic tool's report, names one that neither knows "indeterminable".
struct DirectXFacts {
  std::string CardName;
  std::string DisplayMemory;
  std::string DriverVersion;
  std::string Sound;  // the sound device's description
};

// The provider the DirectX diagnostic tool itself asks, for where the tool's text report lacks a
// fact (the tool is missing, or writes no display section).
class DirectXProvider {
 public:
  virtual ~DirectXProvider() = default;
  virtual DirectXFacts Query() = 0;
};

}  // namespace tamsendor::platform
