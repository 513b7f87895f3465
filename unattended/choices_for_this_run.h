#pragma once

#include <map>
#include <string>

#include "platform/registry.h"

namespace tamsendor::unattended {

// The registry as a benchmark without the window sees it: the user's choices it is given for
// this run are kept here, in memory, and read back from here, so that the user's stored choices
// are never changed; everything else goes to the system's registry. The values that record
// this user's program run (a benchmark in progress, the files set aside, the DirectX facts)
// are written through: after a crash or a kill, the next start of either program must find
// them to put the game back.
class ChoicesForThisRun : public platform::Registry {
 public:
  explicit ChoicesForThisRun(platform::Registry& system) : system_(system) {}

  bool KeyExists(platform::RegistryRoot root, const std::string& key) const override;
  bool ValueExists(platform::RegistryRoot root, const std::string& key,
                   const std::string& name) const override;
  std::optional<std::string> ReadString(platform::RegistryRoot root, const std::string& key,
                                        const std::string& name) const override;
  std::optional<std::uint32_t> ReadDword(platform::RegistryRoot root, const std::string& key,
                                         const std::string& name) const override;
  bool WriteString(platform::RegistryRoot root, const std::string& key, const std::string& name,
                   const std::string& value) override;
  bool WriteDword(platform::RegistryRoot root, const std::string& key, const std::string& name,
                  std::uint32_t value) override;
  bool CreateUserKey(const std::string& key) override;

 private:
  // The key of a user's choice kept here, or empty for any other value.
  static std::string ChoiceKey(platform::RegistryRoot root, const std::string& key,
                               const std::string& name);

  platform::Registry& system_;
  std::map<std::string, std::string> choices_;  // by ChoiceKey
};

}  // namespace tamsendor::unattended
