/*
 * Wraps the system registry: values that ChoiceKey covers are read from and written to an
 * in-memory map, and everything else passes straight to the wrapped registry. Each read and write
 * first computes the choice key and falls through to system_ when it is empty. Only a value under
 * the user-choices root and key gets a key, and only if core::IsUserOnlyValue does not name it.
 * That key is the lower-cased value name.
 */
#include "unattended/choices_for_this_run.h"

#include "core/product_key.h"
#include "core/stored_values.h"
#include "platform/path_text.h"
#include "text/ascii.h"

namespace tamsendor::unattended {

std::string ChoicesForThisRun::ChoiceKey(platform::RegistryRoot root, const std::string& key,
                                         const std::string& name) {
  std::string_view path = key;
  // One leading backslash is dropped, so "\Key" and "Key" reach the same place; the path itself is
  // then compared ignoring case.
  if (path.rfind('\\', 0) == 0)
    path.remove_prefix(1);
  if (root != core::kUserChoicesRoot ||
      !platform::EqualsIgnoringCase(path, core::kUserChoicesKey) || core::IsUserOnlyValue(name))
    return {};
  // Lowered so the map finds a choice however its name is cased, as registry value names are
  // matched regardless of case.
  std::string lower = name;
  for (char& c : lower)
    c = text::ToAsciiLower(c);
  return lower;
}

bool ChoicesForThisRun::KeyExists(platform::RegistryRoot root, const std::string& key) const {
  return system_.KeyExists(root, key);
}

bool ChoicesForThisRun::ValueExists(platform::RegistryRoot root, const std::string& key,
                                    const std::string& name) const {
  const std::string choice = ChoiceKey(root, key, name);
  return (!choice.empty() && choices_.count(choice) != 0) || system_.ValueExists(root, key, name);
}

std::optional<std::string> ChoicesForThisRun::ReadString(platform::RegistryRoot root,
                                                         const std::string& key,
                                                         const std::string& name) const {
  const std::string choice = ChoiceKey(root, key, name);
  // A kept choice wins over the stored one; a name with no kept choice is read from the system
  // registry.
  if (const auto kept = choices_.find(choice); !choice.empty() && kept != choices_.end())
    return kept->second;
  return system_.ReadString(root, key, name);
}

std::optional<std::uint32_t> ChoicesForThisRun::ReadDword(platform::RegistryRoot root,
                                                          const std::string& key,
                                                          const std::string& name) const {
  // Choices are all text: a choice kept here has no number.
  const std::string choice = ChoiceKey(root, key, name);
  // Returning nothing, rather than falling through, keeps a stored DWORD from showing through a
  // choice this run has already set.
  if (!choice.empty() && choices_.count(choice) != 0)
    return std::nullopt;
  return system_.ReadDword(root, key, name);
}

bool ChoicesForThisRun::WriteString(platform::RegistryRoot root, const std::string& key,
                                    const std::string& name, const std::string& value) {
  const std::string choice = ChoiceKey(root, key, name);
  if (choice.empty())
    return system_.WriteString(root, key, name, value);
  // Always succeeds, since the value only goes into the map and nothing reaches the registry.
  choices_[choice] = value;
  return true;
}

bool ChoicesForThisRun::WriteDword(platform::RegistryRoot root, const std::string& key,
                                   const std::string& name, std::uint32_t value) {
  // No choice is written as a number; one that were would be kept as its text.
  const std::string choice = ChoiceKey(root, key, name);
  if (choice.empty())
    return system_.WriteDword(root, key, name, value);
  choices_[choice] = std::to_string(value);
  return true;
}

bool ChoicesForThisRun::CreateUserKey(const std::string& key) {
  return system_.CreateUserKey(key);
}

}  // namespace tamsendor::unattended
