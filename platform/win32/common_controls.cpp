/*
 * Loads the common controls from comctl32.dll on demand: one call registers their window classes,
 * the other looks up TaskDialogIndirect.
 */
#include "platform/win32/common_controls.h"

#include <type_traits>

#include "platform/win32/system_library.h"

namespace tamsendor::win32 {

void LoadCommonControls() {
  static const auto initialize =
      SystemFunction<decltype(InitCommonControlsEx)>(L"comctl32.dll", "InitCommonControlsEx");
  if (initialize == nullptr)
    return;
  // Both the standard classes and the Win95 ones, such as list views and progress bars.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  initialize(&controls);
}

TaskDialogIndirectFunction TaskDialogFunction() {
  // nullptr when comctl32 does not export the function.
  return SystemFunction<std::remove_pointer_t<TaskDialogIndirectFunction>>(L"comctl32.dll",
                                                                           "TaskDialogIndirect");
}

}  // namespace tamsendor::win32
