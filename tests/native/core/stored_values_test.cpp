/*
 * Checks ReadStoredValue and WriteStoredValue against a fake registry, where Machine creates the
 * product key and can place a default under it or a value under the user's own key. A read takes
 * the user's value whenever one exists, even an empty one, else the product key's default, else an
 * empty string. Some names, such as NoErrorWarning, never take the product key's default. A write
 * goes only to the user's key, creating it once, and fails without creating it when the product
 * key is absent.
 */
#include "core/stored_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/product_key.h"
#include "tests/fakes/fake_registry.h"

namespace tamsendor::core {
namespace {

using platform::RegistryRoot;

struct Machine {
  fakes::FakeRegistry registry;
  // Every Machine starts with the product key present, since a write is refused without it.
  Machine() { registry.CreateKey(kProductRoot, std::string(kProductKey)); }
  void Default(const char* name, const char* value) {
    registry.WriteString(kProductRoot, std::string(kProductKey), name, value);
  }
  void User(const char* name, const char* value) {
    // Creating the user's key before each value means a Machine is built without it, as a write
    // test needs.
    registry.CreateKey(kUserChoicesRoot, std::string(kUserChoicesKey));
    registry.WriteString(kUserChoicesRoot, std::string(kUserChoicesKey), name, value);
  }
};

TEST(StoredValuesTest, TheUserFirstThenTheAdministratorsDefaultThenNothing) {
  struct Case {
    const char* name;
    std::optional<const char*> user;
    std::optional<const char*> machine;
    const char* read;
  };
  const Case cases[] = {
      {"Heapsize", "256000", "512000", "256000"},
      {"Heapsize", std::nullopt, "512000", "512000"},
      {"Heapsize", std::nullopt, std::nullopt, ""},
      // The user's empty text is the user's answer: the default does not show through it.
      {"Note", "", "Lab machine", ""},
      {"path", std::nullopt, "D:\\Games\\", "D:\\Games\\"},
      // What one user's session left says nothing of another's.
      {"Display Memory", std::nullopt, "512.0 MB", ""},
      {"Driver Version", std::nullopt, "6.14", ""},
      {"Sound", std::nullopt, "Realtek", ""},
      {"NoErrorWarning", std::nullopt, "1", ""},
      {"NoErrorWarning", "1", "0", "1"},
  };
  for (const Case& c : cases) {
    Machine m;
    if (c.machine)
      m.Default(c.name, *c.machine);
    if (c.user)
      m.User(c.name, *c.user);
    // When neither side holds the name the read gives "", the same as an empty user value.
    EXPECT_EQ(ReadStoredValue(m.registry, c.name), c.read) << c.name;
  }
}

TEST(StoredValuesTest, WritesGoToTheUsersOwnKeyAndNeverToTheMachine) {
  Machine m;
  m.Default("Heapsize", "512000");
  ASSERT_FALSE(m.registry.KeyExists(kUserChoicesRoot, std::string(kUserChoicesKey)));

  EXPECT_TRUE(WriteStoredValue(m.registry, "Heapsize", "128000"));
  EXPECT_TRUE(WriteStoredValue(m.registry, "NoErrorWarning", "1"));
  // Two writes create the user's key only once, so the second write reuses it.
  EXPECT_EQ(m.registry.createdUserKeys, 1);
  EXPECT_EQ(ReadStoredValue(m.registry, "Heapsize"), "128000");
  EXPECT_EQ(m.registry.ReadString(kProductRoot, std::string(kProductKey), "Heapsize"), "512000");
  EXPECT_FALSE(m.registry.ValueExists(kProductRoot, std::string(kProductKey), "NoErrorWarning"));
}

TEST(StoredValuesTest, ABrokenInstallationKeepsNothing) {
  Machine m;
  // Deleting the product key stands for a broken installation.
  m.registry.DeleteKey(kProductRoot, std::string(kProductKey));
  EXPECT_FALSE(WriteStoredValue(m.registry, "Heapsize", "128000"));
  EXPECT_FALSE(m.registry.KeyExists(kUserChoicesRoot, std::string(kUserChoicesKey)));
}

}  // namespace
}  // namespace tamsendor::core
