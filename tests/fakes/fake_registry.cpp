/*
 * Keys are stored flat by root and normalized path, each holding value names mapped to a string or
 * a DWORD. Reads give nothing when the key or value is missing or the stored type differs. Writes
 * count the attempt and run beforeChange first, then fail on a missing key or a refusal; they
 * never create keys. CreateUserKey is the only program-side way to add a key, and only under the
 * current user.
 */
#include "tests/fakes/fake_registry.h"

#include "platform/path_text.h"

namespace tamsendor::fakes {

using platform::RegistryRoot;

// Case is folded and only outer backslashes are stripped, so "\\Software\\Foo\\" and
// "software\\foo" name the same key, while a doubled inner backslash still makes a different one.
FakeRegistry::KeyId FakeRegistry::Id(RegistryRoot root, const std::string& key) {
  std::string folded = platform::FoldCase(key);
  while (!folded.empty() && folded.front() == '\\')
    folded.erase(folded.begin());
  while (!folded.empty() && folded.back() == '\\')
    folded.pop_back();
  return {root, folded};
}

void FakeRegistry::CreateKey(RegistryRoot root, const std::string& key) {
  // Creating an existing key keeps its values.
  keys_[Id(root, key)];
}

void FakeRegistry::DeleteKey(RegistryRoot root, const std::string& key) {
  // Keys are flat, so only this exact key goes; longer paths below it stay.
  keys_.erase(Id(root, key));
}

bool FakeRegistry::KeyExists(RegistryRoot root, const std::string& key) const {
  return keys_.count(Id(root, key)) > 0;
}

const FakeRegistry::Value* FakeRegistry::Find(RegistryRoot root, const std::string& key,
                                              const std::string& name) const {
  const auto k = keys_.find(Id(root, key));
  if (k == keys_.end())
    return nullptr;
  // Value names are folded as keys are, so "Path" finds "PATH".
  const auto v = k->second.find(platform::FoldCase(name));
  return v == k->second.end() ? nullptr : &v->second;
}

bool FakeRegistry::ValueExists(RegistryRoot root, const std::string& key,
                               const std::string& name) const {
  return Find(root, key, name) != nullptr;
}

std::optional<std::string> FakeRegistry::ReadString(RegistryRoot root, const std::string& key,
                                                    const std::string& name) const {
  const Value* value = Find(root, key, name);
  // A DWORD stored under the name reads as nothing here, and ReadDword likewise ignores strings.
  if (value == nullptr || !std::holds_alternative<std::string>(*value))
    return std::nullopt;
  return std::get<std::string>(*value);
}

std::optional<std::uint32_t> FakeRegistry::ReadDword(RegistryRoot root, const std::string& key,
                                                     const std::string& name) const {
  const Value* value = Find(root, key, name);
  if (value == nullptr || !std::holds_alternative<std::uint32_t>(*value))
    return std::nullopt;
  return std::get<std::uint32_t>(*value);
}

bool FakeRegistry::WriteString(RegistryRoot root, const std::string& key, const std::string& name,
                               const std::string& value) {
  // Counted and announced before the checks, so a refused or keyless write still counts and still
  // runs beforeChange.
  ++attemptedWrites;
  if (beforeChange)
    beforeChange();
  const auto k = keys_.find(Id(root, key));
  if (k == keys_.end() || refuseWrites_)
    return false;
  // The name is recorded as the caller spelled it, not folded.
  writes.push_back(name);
  k->second[platform::FoldCase(name)] = value;
  return true;
}

bool FakeRegistry::WriteDword(RegistryRoot root, const std::string& key, const std::string& name,
                              std::uint32_t value) {
  ++attemptedWrites;
  if (beforeChange)
    beforeChange();
  const auto k = keys_.find(Id(root, key));
  if (k == keys_.end() || refuseWrites_)
    return false;
  writes.push_back(name);
  k->second[platform::FoldCase(name)] = value;
  return true;
}

bool FakeRegistry::CreateUserKey(const std::string& key) {
  // A refusal fails even when the key already exists, and it neither counts as an attempted write
  // nor runs beforeChange.
  if (refuseWrites_)
    return false;
  if (!KeyExists(RegistryRoot::CurrentUser, key)) {
    CreateKey(RegistryRoot::CurrentUser, key);
    // Only a key that was actually missing counts; an existing one returns true uncounted.
    ++createdUserKeys;
  }
  return true;
}

}  // namespace tamsendor::fakes
