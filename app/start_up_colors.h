#pragma once

#include "ui/control_set.h"

namespace tamsendor::app {

// The light grey of the fields and boxes.
inline constexpr ui::Color kFieldColor{234, 234, 234};

// The main window's colours that the start-up sets: the group bar's captions, light grey fields
// and boxes, and the progress indicator's segments.
void ApplyStartUpColors(ui::ControlSet& controls);

}  // namespace tamsendor::app
