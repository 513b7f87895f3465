/*
 * Writes the chosen graphics settings into the game's per-user registry key and builds the console
 * lines for the generated autoexec.cfg. ApplyFilterSettings reads the texture filter and antialias
 * boxes, writes their values only when the key exists, and fills the four lines_ strings from the
 * chosen rows either way. WriteGameSettings writes the remaining fixed and chosen values, and only
 * when the key exists. Both find the key through GameSettingsKey(UserSid) under
 * RegistryRoot::Users.
 */
#include "gameconfig/game_settings.h"

#include <cstdint>
#include <string_view>

#include "core/choice_tables.h"

namespace tamsendor::gameconfig {

namespace {

using platform::RegistryRoot;

// The value is quoted: ConsoleLine("mat_trilinear", 1) gives mat_trilinear "1".
std::string ConsoleLine(std::string_view name, std::int32_t value) {
  return std::string(name) + " \"" + std::to_string(value) + "\"";
}

// Negative values are stored as their 32-bit pattern (-1 as 0xFFFFFFFF).
std::uint32_t Dword(std::int32_t value) {
  return static_cast<std::uint32_t>(value);
}

}  // namespace

std::string GameSettingsKey(const std::string& userSid) {
  return "\\" + userSid + "\\Software\\Valve\\Source\\ep2\\Settings";
}

void GameRegistrySettings::ApplyFilterSettings() {
  // The console lines follow the choice even without the game's key: the generated autoexec.cfg
  // then still applies it.
  const std::string key = GameSettingsKey(UserSid);
  const bool keyExists = registry_.KeyExists(RegistryRoot::Users, key);
  // Without the key this write does nothing, so the console lines below are still filled from the
  // choice.
  auto write = [&](const char* name, std::int32_t value) {
    if (keyExists)
      registry_.WriteDword(RegistryRoot::Users, key, name, Dword(value));
  };

  // Cleared first, so an index with no row, or a row without a Setting, leaves the lines empty
  // rather than holding the previous choice.
  lines_.AnisoLine.clear();
  lines_.TrilinearLine.clear();
  const core::TextureFilterChoice* af =
      core::RowAt(core::kTextureFilterChoices, c_.AFBox.ItemIndex());
  if (af != nullptr && af->Setting) {
    const core::TextureFilterSetting& row = *af->Setting;
    write("mat_forceaniso", row.ForceAniso);
    write("mat_trilinear", row.Trilinear);
    lines_.AnisoLine = ConsoleLine("mat_forceaniso", row.ForceAniso);
    lines_.TrilinearLine = ConsoleLine("mat_trilinear", row.Trilinear);
  }

  lines_.AaQualityLine.clear();
  lines_.AntialiasLine.clear();
  const core::AntialiasChoice* aa = core::RowAt(core::kAntialiasChoices, c_.AABox.ItemIndex());
  if (aa != nullptr && aa->Setting) {
    const core::AntialiasSetting& row = *aa->Setting;
    write("mat_aaquality", row.AaQuality);
    write("mat_antialias", row.Antialias);
    // ScreenMSAA takes the same value as mat_antialias, and ScreenMSAAQuality the same as
    // mat_aaquality, so both pairs carry one choice.
    write("ScreenMSAA", row.Antialias);
    write("ScreenMSAAQuality", row.AaQuality);
    lines_.AaQualityLine = ConsoleLine("mat_aaquality", row.AaQuality);
    lines_.AntialiasLine = ConsoleLine("mat_antialias", row.Antialias);
  }
}

void GameRegistrySettings::WriteGameSettings() {
  const std::string key = GameSettingsKey(UserSid);
  // No key is created: without it, none of these values is written.
  if (!registry_.KeyExists(RegistryRoot::Users, key))
    return;
  auto write = [&](const char* name, std::int32_t value) {
    registry_.WriteDword(RegistryRoot::Users, key, name, Dword(value));
  };
  write("mat_colorcorrection", c_.ColorCorrBox.Checked() ? 1 : 0);
  // Fixed values, written whatever the boxes show; mat_picmip's -1 is stored as 0xFFFFFFFF through
  // Dword.
  write("mat_reducefillrate", 0);
  // An index with no row skips the write, so mat_hdr_level keeps its stored value; MotionBlur
  // below does the same.
  if (const core::HdrChoice* hdr = core::RowAt(core::kHdrChoices, c_.HDRBox.ItemIndex()))
    write("mat_hdr_level", hdr->HdrLevel);
  write("ShadowDepthTexture", 1);
  write("r_shadowrendertotexture", 1);
  write("mat_picmip", -1);
  write("mat_parallaxmap", 1);
  write("r_rootlod", 0);
  write("r_waterforcereflectentities", 1);
  write("r_waterforceexpensive", 1);
  write("mat_vsync", 0);
  write("mat_bumpmap", 1);
  if (const core::MotionBlurChoice* blur =
          core::RowAt(core::kMotionBlurChoices, c_.MBlurBox.ItemIndex()))
    write("MotionBlur", blur->MotionBlurEnabled);
}

}  // namespace tamsendor::gameconfig
