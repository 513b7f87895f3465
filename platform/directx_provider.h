#pragma once

#include <functional>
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
// fact (the tool is missing, or writes no display section). Asking takes seconds, so the answer
// comes later, on the user-interface thread.
class DirectXProvider {
 public:
  using Answer = std::function<void(const DirectXFacts& devices)>;

  virtual ~DirectXProvider() = default;
  // Returns at once; `answer` follows exactly once with what the provider gives (every fact
  // empty when it gives nothing or takes too long), unless the question is cancelled first. A
  // new question cancels the one before.
  virtual void Ask(Answer answer) = 0;
  // The question asked is dropped: its answer does not come. Nothing asked, nothing happens.
  virtual void Cancel() = 0;
};

}  // namespace tamsendor::platform
