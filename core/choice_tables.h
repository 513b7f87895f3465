#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/list_rows.h"

namespace tamsendor::core {

// The main window's drop-down lists, and its detail level, one table each, with a row per item in
// the order the list shows them. The list, the product key, the launch line, the game's settings
// and the heap advice all look an item up here by its index, so a row is never moved or removed:
// users' stored values and the item indexes must keep naming the same choice. Every row holds
//   Caption     the item's text in the list, which the report and the results twin read back;
//   StoredText  the product-key value that keeps the choice (the detail level is not stored);
// and then what choosing it does.

// An item that sets some of the game's own settings, or that, like "From System", leaves them as
// the system has them.
template <typename GameSetting>
struct GameSettingChoice {
  std::string_view Caption;
  std::string_view StoredText;
  std::optional<GameSetting> Setting;
};

// `DetailBox`, a radio group that is never stored: the generated autoexec.cfg sets the maximum
// detail, its only item.
struct DetailLevelChoice {
  std::string_view Caption;
};
inline constexpr std::array<DetailLevelChoice, 1> kDetailLevelChoices{{
    {"Maximum quality"},
}};

// `AFBox`, stored as "AFLevel".
struct TextureFilterSetting {
  std::int32_t ForceAniso;  // mat_forceaniso
  std::int32_t Trilinear;   // mat_trilinear
};
using TextureFilterChoice = GameSettingChoice<TextureFilterSetting>;
inline constexpr std::array<TextureFilterChoice, 7> kTextureFilterChoices{{
    {"Bilinear", "0", TextureFilterSetting{1, 0}},
    {"Trilinear", "1", TextureFilterSetting{1, 1}},
    {"Anisotropic 2\xC3\x97", "2", TextureFilterSetting{2, 0}},
    {"Anisotropic 4\xC3\x97", "3", TextureFilterSetting{4, 0}},
    {"Anisotropic 8\xC3\x97", "4", TextureFilterSetting{8, 0}},
    {"Anisotropic 16\xC3\x97", "5", TextureFilterSetting{16, 0}},
    {"From System", "6", std::nullopt},
}};

// `AABox`, stored as "AALevel". The CSAA modes are written with a letter x, the others with the
// multiplication sign, as users have always seen them.
struct AntialiasSetting {
  std::int32_t AaQuality;  // mat_aaquality and ScreenMSAAQuality
  std::int32_t Antialias;  // mat_antialias and ScreenMSAA: the samples
};
using AntialiasChoice = GameSettingChoice<AntialiasSetting>;
inline constexpr std::array<AntialiasChoice, 8> kAntialiasChoices{{
    {"None", "0", AntialiasSetting{0, 1}},
    {"2\xC3\x97 MSAA", "1", AntialiasSetting{0, 2}},
    {"4\xC3\x97 MSAA", "2", AntialiasSetting{0, 4}},
    {"8x CSAA", "3", AntialiasSetting{2, 4}},
    {"16x CSAA", "4", AntialiasSetting{4, 4}},
    {"8x MSAA", "5", AntialiasSetting{0, 8}},
    {"16xQ CSAA", "6", AntialiasSetting{2, 8}},
    {"From System", "7", std::nullopt},
}};

// `RunNumberBox`, stored as "RunNumber": how many times each resolution runs the demo.
struct RunCountChoice {
  std::string_view Caption;
  std::string_view StoredText;
  int Runs;
};
inline constexpr std::array<RunCountChoice, 5> kRunCountChoices{{
    {"1", "1", 1},
    {"2", "2", 2},
    {"3", "3", 3},
    {"4", "4", 4},
    {"5", "5", 5},
}};

// `HeapsizeBox`, stored as "Heapsize".
struct HeapSizeChoice {
  std::string_view Caption;
  std::string_view StoredText;
  std::string_view LaunchFragment;
  int Megabytes;             // what the heap advice compares with the machine's memory class
  int ChosenForMemoryClass;  // the advice falls back on this item for that memory class
};
inline constexpr std::array<HeapSizeChoice, 5> kHeapSizeChoices{{
    {"64 MB - default", "64000", "-heapsize 64000", 64, 128},
    {"128 MB", "128000", "-heapsize 128000", 128, 256},
    {"256 MB", "256000", "-heapsize 256000", 256, 512},
    {"512 MB", "512000", "-heapsize 512000", 512, 1024},
    {"1024 MB", "1024000", "-heapsize 1024000", 1024, 1500},
}};

// An item whose only effect is its fragment of the game's launch line.
struct LaunchOptionChoice {
  std::string_view Caption;
  std::string_view StoredText;
  std::string_view LaunchFragment;
};

// `RefreshBox`, stored as "Refresh".
inline constexpr std::array<LaunchOptionChoice, 4> kRefreshRateChoices{{
    {"60 Hz", "60", "-refresh 60"},
    {"70 Hz", "70", "-refresh 70"},
    {"75 Hz", "75", "-refresh 75"},
    {"85 Hz", "85", "-refresh 85"},
}};

// `HDRBox`, stored as "HDR".
struct HdrChoice {
  std::string_view Caption;
  std::string_view StoredText;
  std::int32_t HdrLevel;  // mat_hdr_level
};
inline constexpr std::array<HdrChoice, 3> kHdrChoices{{
    {"None", "0", 0},
    {"Bloom (if available)", "1", 1},
    {"Full (if available)", "2", 2},
}};

// `MBlurBox`, stored as "MBlur".
struct MotionBlurChoice {
  std::string_view Caption;
  std::string_view StoredText;
  std::int32_t MotionBlurEnabled;  // MotionBlur and mat_motion_blur_enabled
};
inline constexpr std::array<MotionBlurChoice, 2> kMotionBlurChoices{{
    {"Enabled", "0", 1},
    {"Disabled", "1", 0},
}};

// `DXLevelBox`, stored as "DXLevel".
inline constexpr std::array<LaunchOptionChoice, 2> kDirectXLevelChoices{{
    {"DirectX 9.0", "0", "-dxlevel 90"},
    {"DirectX 9.0+", "1", "-dxlevel 95"},
}};

}  // namespace tamsendor::core
