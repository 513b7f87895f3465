/*
 * Tests that the main form takes its defaults from the machine-wide product key and writes the
 * user's changes only under the current user's key. It uses the real registry through
 * Win32Registry, while every other service is a fake. SetUp creates the product key and a Steam
 * key and clears the user key, so each test starts with no user values. TearDown removes both
 * product and user keys. Start builds the form and advances the fake UI clock past the splash, and
 * only then do the tests read controls or stored values.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "app/main_form.h"
#include "core/product_key.h"
#include "platform/win32/text.h"
#include "platform/win32/win32_registry.h"
#include "tests/common/fake_app_services.h"
#include "ui/check_box.h"
#include "ui/check_group.h"
#include "ui/combo_box.h"
#include "ui/edit.h"

namespace tamsendor::app {
namespace {

using win32::Narrow;
using win32::Widen;

// Registry key names compare without regard to case, so the two spellings differ only in the root
// they are opened under.
const std::wstring kProductKey = L"SOFTWARE\\Korvalin\\Quillax";
const std::wstring kUserKey = L"Software\\Korvalin\\Quillax";

// The stored choices in the real registry of the test's own Wine prefix. The program never
// creates the product key, so the test does, as the installer would; the user's own key is the
// program's to create.
class SettingsInRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kProductKey.c_str(), 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    // The Steam key under the current user is made present before any form starts.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    // With the user key cleared here, any value Held returns was written during the test, either
    // by an explicit Set or by the form itself.
    RegDeleteTreeW(HKEY_CURRENT_USER, kUserKey.c_str());
    fake.display.modes = {{640, 480}, {800, 600}, {1024, 768}};
  }
  void TearDown() override {
    DeleteProductKey();
    RegDeleteTreeW(HKEY_CURRENT_USER, kUserKey.c_str());
  }

  // TearDown calls this again after a test that already deleted the key; the return codes are
  // ignored, so a missing key is no failure.
  static void DeleteProductKey() {
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kProductKey.c_str());
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, kProductKey.c_str());
  }
  static bool ProductKeyExists() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kProductKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
      return false;
    RegCloseKey(key);
    return true;
  }
  static void Set(HKEY root, const std::wstring& key, const wchar_t* name,
                  const std::string& text) {
    const std::wstring wide = Widen(text);
    // The size is in bytes and counts the terminating null that REG_SZ needs: "ab" is stored as 3
    // wide characters, 6 bytes.
    RegSetKeyValueW(root, key.c_str(), name, REG_SZ, wide.c_str(),
                    static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
  }
  // An administrator's default for every user.
  static void Install(const wchar_t* name, const std::string& text) {
    Set(HKEY_LOCAL_MACHINE, kProductKey, name, text);
  }
  // The value as the registry holds it: nullopt when missing or not a string.
  static std::optional<std::string> Read(HKEY root, const std::wstring& key, const wchar_t* name) {
    // The buffer holds 512 wide characters and size is passed in bytes (1024); a longer value
    // makes RegGetValueW fail, and Read then returns nullopt just as for a missing value.
    wchar_t buffer[512] = {};
    DWORD size = sizeof(buffer);
    DWORD type = 0;
    if (RegGetValueW(root, key.c_str(), name, RRF_RT_ANY, &type, buffer, &size) != ERROR_SUCCESS ||
        type != REG_SZ)
      return std::nullopt;
    return Narrow(buffer);
  }
  // The user's own value.
  static std::optional<std::string> Held(const wchar_t* name) {
    return Read(HKEY_CURRENT_USER, kUserKey, name);
  }
  static std::optional<std::string> Installed(const wchar_t* name) {
    return Read(HKEY_LOCAL_MACHINE, kProductKey, name);
  }

  std::unique_ptr<TForm1> Start() {
    AppServices services{fake.ui,        registry,     fake.files,       fake.launcher,
                         fake.processes, fake.dialogs, fake.placement,   fake.clock,
                         fake.display,   fake.opener,  fake.host,        fake.probes,
                         fake.program,   fake.search,  fake.fileDialogs, fake.wait,
                         fake.identity,  fake.folders, fake.directx,     fake.taskbar};
    auto form = std::make_unique<TForm1>(application, services);
    // Start-up work runs on the fake clock, so the form's first reads and writes happen only after
    // this advance.
    fake.ui.AdvanceBy(kSplashMs);
    return form;
  }

  fakes::FakeAppServices fake;
  win32::Win32Registry registry;
  ui::Application application{"Korvalin Tamsendor"};
};

TEST_F(SettingsInRegistryTest, DefaultsAreReadFromTheMachineAndChoicesWrittenForTheUserAlone) {
  // The Note value is non-ASCII UTF-8, so the check on NoteEdit also covers the Widen and Narrow
  // round trip.
  const std::pair<const wchar_t*, std::string> defaults[] = {
      {L"640", "1"},     {L"1600", "1"} /* not offered */,
      {L"AFLevel", "3"}, {L"AALevel", "2"},
      {L"FastZ", "0"},   {L"Note", "Gef\xC3\xA4hrlich \xC3\x97 2"},
      {L"CusW", "1600"}, {L"CusH", "1200"},
      {L"Refresh", "60"}};
  for (const auto& [name, text] : defaults)
    Install(name, text);
  // The user's own choice wins over the default.
  Set(HKEY_CURRENT_USER, kUserKey, L"AALevel", "5");
  const auto form = Start();
  auto& controls = form->Controls();

  EXPECT_TRUE(controls.Get<ui::CheckGroup>("res").ItemChecked(0));
  EXPECT_FALSE(controls.Get<ui::CheckGroup>("res").ItemEnabled(4));
  EXPECT_EQ(controls.Get<ui::ComboBox>("AFBox").ItemIndex(), 3);
  // The machine default for AALevel is 2, but the user's 5 set above is what the box shows.
  EXPECT_EQ(controls.Get<ui::ComboBox>("AABox").ItemIndex(), 5);
  EXPECT_FALSE(controls.Get<ui::CheckBox>("FastZBox").Checked());
  // Neither key holds a value for this box, yet the test expects it checked.
  EXPECT_TRUE(controls.Get<ui::CheckBox>("ColorCorrBox").Checked());
  EXPECT_EQ(controls.Get<ui::Edit>("NoteEdit").Text(), "Gef\xC3\xA4hrlich \xC3\x97 2");
  // Start-up's own writes: the forgotten custom size, the game path, the results folder.
  EXPECT_EQ(Held(L"CusW"), "0");
  EXPECT_EQ(Held(L"CusH"), "0");
  EXPECT_EQ(Held(L"Path"), "");
  EXPECT_EQ(Held(L"ResultPath"), fake.folders.documents + "Korvalin Tamsendor\\");

  auto& res = controls.Get<ui::CheckGroup>("res");
  res.HandleItemToggle(0);
  res.HandleItemToggle(2);
  // Toggles only change the items; the whole group is stored when the mouse leaves it.
  EXPECT_EQ(Held(L"640"), std::nullopt) << "a toggle alone stores nothing";
  res.HandleMouseLeave();
  EXPECT_EQ(Held(L"640"), "0");
  EXPECT_EQ(Held(L"1024"), "1");
  // Every row is written on leaving, including "1600" as "0", although the machine default for it
  // was "1".
  EXPECT_EQ(Held(L"1600"), "0");
  controls.Get<ui::ComboBox>("RefreshBox").HandleSelect(1);
  EXPECT_EQ(Held(L"Refresh"), "70");
  controls.Get<ui::Edit>("NoteEdit").HandleTyped("\xE6\x97\xA5\xE6\x9C\xAC");
  EXPECT_EQ(Held(L"Note"), "\xE6\x97\xA5\xE6\x9C\xAC");

  // The machine's values are as the administrator left them, and nothing was added there.
  for (const auto& [name, text] : defaults)
    EXPECT_EQ(Installed(name), text) << Narrow(name);
  // These names were all written for the user during the test; none may appear under the machine
  // key.
  for (const wchar_t* name : {L"Path", L"ResultPath", L"1024", L"NoErrorWarning"})
    EXPECT_EQ(Installed(name), std::nullopt) << Narrow(name);
}

TEST_F(SettingsInRegistryTest, AWriterNeverCreatesTheMissingKey) {
  const auto form = Start();
  // The key is deleted after start-up, so each handler below finds it missing when it stores its
  // value.
  DeleteProductKey();
  ASSERT_FALSE(ProductKeyExists());
  auto& controls = form->Controls();
  controls.Get<ui::CheckGroup>("res").HandleMouseLeave();
  controls.Get<ui::CheckBox>("FastZBox").HandleMouseLeave();
  controls.Get<ui::ComboBox>("HDRBox").HandleSelect(0);
  controls.Get<ui::Edit>("NoteEdit").HandleTyped("x");
  controls.Get<ui::Edit>("ResEdit").HandleFocusLeft();
  EXPECT_FALSE(ProductKeyExists());
}

}  // namespace
}  // namespace tamsendor::app
