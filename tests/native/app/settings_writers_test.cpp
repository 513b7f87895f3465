/*
 * Checks that each control of the main window writes its stored value as soon as the user acts on
 * it, and writes nothing more. Triggers pairs each action with the exact map of values it must
 * write. Started starts the window, then overwrites every name in kWrittenValues with "before", so
 * any name still reading "before" was not written. The first test checks every name against the
 * map. The second removes the product key first and requires that no write is even attempted and
 * that the key is not made again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "tests/native/app/started_form.h"
#include "ui/check_box.h"
#include "ui/check_group.h"
#include "ui/combo_box.h"
#include "ui/edit.h"

namespace tamsendor::app {
namespace {

using testing::StartedForm;

// Every value the writers of this window may store.
const char* const kWrittenValues[] = {"640",      "800",      "1024",    "1280",
                                      "1600",     "2048",     "hdw1",    "hdw2",
                                      "hdw3",     "CusRes",   "AFLevel", "AALevel",
                                      "Note",     "Heapsize", "Refresh", "HDR",
                                      "MBlur",    "DXLevel",  "FastZ",   "ColorCorrection",
                                      "RunNumber"};

// written holds the stored texts exactly. An empty map means the action must write nothing.
struct Trigger {
  const char* what;
  std::function<void(StartedForm&)> act;
  std::map<std::string, std::string> written;  // every value written, and nothing else
};

std::vector<Trigger> Triggers() {
  auto combo = [](StartedForm& s, const char* name) -> ui::ComboBox& {
    return s.Control<ui::ComboBox>(name);
  };
  // A list selection writes at once. The stored text maps back the way start-up reads it: index 2
  // of RunNumberBox stores "3", and index 1 of HeapsizeBox stores "128000". A typed text matching
  // no item writes nothing.
  return {
      {"res: ticks stored when the pointer leaves",
       [](StartedForm& s) {
         auto& res = s.Control<ui::CheckGroup>("res");
         // All rows start unchecked because nothing was stored before Start. Toggling items 0 and
         // 8 checks them, and the leave writes all nine rows: "1" for 640 and hdw3, "0" for the
         // rest.
         res.HandleItemToggle(0);
         res.HandleItemToggle(8);
         res.HandleMouseLeave();
       },
       {{"640", "1"},
        {"800", "0"},
        {"1024", "0"},
        {"1280", "0"},
        {"1600", "0"},
        {"2048", "0"},
        {"hdw1", "0"},
        {"hdw2", "0"},
        {"hdw3", "1"}}},
      {"cusresbox without a size",
       [](StartedForm& s) {
         // The toggle checks the box, yet "0" is stored because no width or height was typed.
         s.Control<ui::CheckBox>("cusresbox").HandleToggle();
         s.Control<ui::CheckBox>("cusresbox").HandleMouseLeave();
       },
       {{"CusRes", "0"}}},
      {"cusresbox with a size",
       [](StartedForm& s) {
         // With a size typed, the same toggle and leave store "1".
         s.Control<ui::Edit>("CusWidth").SetText("1280");
         s.Control<ui::Edit>("CusHeight").SetText("720");
         s.Control<ui::CheckBox>("cusresbox").HandleToggle();
         s.Control<ui::CheckBox>("cusresbox").HandleMouseLeave();
       },
       {{"CusRes", "1"}}},
      {"AFBox change",
       [=](StartedForm& s) { combo(s, "AFBox").HandleSelect(5); },
       {{"AFLevel", "5"}}},
      {"AABox change",
       [=](StartedForm& s) { combo(s, "AABox").HandleSelect(7); },
       {{"AALevel", "7"}}},
      {"RunNumberBox change",
       [=](StartedForm& s) { combo(s, "RunNumberBox").HandleSelect(2); },
       {{"RunNumber", "3"}}},
      {"NoteEdit typing",
       [](StartedForm& s) { s.Control<ui::Edit>("NoteEdit").HandleTyped("fresh install"); },
       {{"Note", "fresh install"}}},
      {"HeapsizeBox change",
       [=](StartedForm& s) { combo(s, "HeapsizeBox").HandleSelect(1); },
       {{"Heapsize", "128000"}}},
      {"RefreshBox change",
       [=](StartedForm& s) { combo(s, "RefreshBox").HandleSelect(2); },
       {{"Refresh", "75"}}},
      {"HDRBox change",
       [=](StartedForm& s) { combo(s, "HDRBox").HandleSelect(2); },
       {{"HDR", "2"}}},
      {"MBlurBox change",
       [=](StartedForm& s) { combo(s, "MBlurBox").HandleSelect(1); },
       {{"MBlur", "1"}}},
      {"DXLevelBox change",
       [=](StartedForm& s) { combo(s, "DXLevelBox").HandleSelect(0); },
       {{"DXLevel", "0"}}},
      {"lists stored again when the pointer leaves",
       [=](StartedForm& s) {
         // SetItemIndex changes the selection without a select event, so only the leave writes.
         // Index 4 of HeapsizeBox stores "1024000", as start-up reads it.
         const std::pair<const char*, int> chosen[] = {{"HeapsizeBox", 4},
                                                       {"RefreshBox", 3},
                                                       {"HDRBox", 1},
                                                       {"MBlurBox", 0},
                                                       {"DXLevelBox", 1}};
         for (const auto& [name, index] : chosen) {
           combo(s, name).SetItemIndex(index);
           combo(s, name).HandleMouseLeave();
         }
       },
       {{"Heapsize", "1024000"},
        {"Refresh", "85"},
        {"HDR", "1"},
        {"MBlur", "0"},
        {"DXLevel", "1"}}},
      {"lists without a choice store nothing when the pointer leaves",
       [=](StartedForm& s) {
         // With no selection (-1), a leave writes nothing.
         for (const char* name : {"HeapsizeBox", "RefreshBox", "HDRBox", "MBlurBox", "DXLevelBox"})
           combo(s, name).HandleMouseLeave();
       },
       {}},
      {"a typed text that is no item stores nothing",
       [=](StartedForm& s) { combo(s, "AFBox").HandleTyped("Bilinear-ish"); },
       {}},
      {"FastZBox toggled, pointer leaves",
       [](StartedForm& s) {
         // FastZBox starts checked, so the toggle unchecks it and the leave stores "0".
         // ColorCorrBox, left untouched, stores "1" on a leave alone.
         s.Control<ui::CheckBox>("FastZBox").HandleToggle();
         s.Control<ui::CheckBox>("FastZBox").HandleMouseLeave();
       },
       {{"FastZ", "0"}}},
      {"ColorCorrBox pointer leaves",
       [](StartedForm& s) { s.Control<ui::CheckBox>("ColorCorrBox").HandleMouseLeave(); },
       {{"ColorCorrection", "1"}}},
      {"toggles from the keyboard without the pointer leaving store nothing",
       [](StartedForm& s) {
         // Every check-box writer above therefore depends on the leave, not on the toggle.
         s.Control<ui::CheckBox>("FastZBox").HandleToggle();
         s.Control<ui::CheckBox>("ColorCorrBox").HandleToggle();
         s.Control<ui::CheckGroup>("res").HandleItemToggle(1);
         s.Control<ui::CheckBox>("cusresbox").HandleToggle();
       },
       {}},
  };
}

// Modes are set before Start, since start-up reads them. The "before" texts go in only after
// Start, so start-up does not see them.
StartedForm& Started(StartedForm& s) {
  s.services.display.modes = {{640, 480}, {800, 600}, {1920, 1200}};
  s.Start();
  s.services.registry.CreateKey(core::kUserChoicesRoot, std::string(core::kUserChoicesKey));
  for (const char* name : kWrittenValues)
    s.services.registry.WriteString(core::kUserChoicesRoot, std::string(core::kUserChoicesKey),
                                    name, "before");
  return s;
}

TEST(SettingsWritersTest, EachTriggerStoresItsValueAtOnce) {
  for (const Trigger& trigger : Triggers()) {
    StartedForm s;
    Started(s);
    trigger.act(s);
    for (const char* name : kWrittenValues) {
      // A name absent from the map must still read "before".
      const auto written = trigger.written.find(name);
      EXPECT_EQ(s.Stored(name), written == trigger.written.end() ? "before" : written->second)
          << trigger.what << ": " << name;
    }
  }
}

TEST(SettingsWritersTest, NothingIsWrittenWithoutTheProductKey) {
  for (const Trigger& trigger : Triggers()) {
    StartedForm s;
    Started(s);
    s.services.registry.DeleteKey(core::kProductRoot, std::string(core::kProductKey));
    // Counted after Started, so the writes made by start-up and by Started are not counted against
    // the trigger.
    const int attemptedBefore = s.services.registry.attemptedWrites;
    trigger.act(s);
    EXPECT_EQ(s.services.registry.attemptedWrites, attemptedBefore) << trigger.what;
    EXPECT_FALSE(s.services.registry.KeyExists(core::kProductRoot, std::string(core::kProductKey)))
        << trigger.what;
  }
}

}  // namespace
}  // namespace tamsendor::app
