#pragma once

#include <windows.h>
#include <commctrl.h>

namespace tamsendor::win32 {

// The common controls (version 6, which the program's manifest asks for) are loaded from System32
// once the first window is up, not with the program: under Wine their loading (the visual style,
// their icons) took some 60 ms that the main window waited for, and the first window needs none
// of them. A window of theirs made before then loads them itself.

// Loads them and registers their window classes.
void LoadCommonControls();

using TaskDialogIndirectFunction = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);
// The task dialog, loading the common controls if they are not yet; nullptr without version 6.
TaskDialogIndirectFunction TaskDialogFunction();

}  // namespace tamsendor::win32
