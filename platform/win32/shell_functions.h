#pragma once

#include <windows.h>
#include <shlobj.h>

#include <string>

namespace tamsendor::win32 {

// The shell's functions that the program calls, each loaded from System32 when first called:
// the first window needs none of them, and shell32 with the DLLs it brings along took its share
// of every start. A call whose DLL or function is missing fails as the call itself fails.

// The folder (FOLDERID_Documents, FOLDERID_LocalAppData...) where the user has it now, also
// moved or redirected, without a separator at its end; empty when the system cannot say.
std::wstring KnownFolderPath(const KNOWNFOLDERID& folder);

// ShellExecuteW with the "open" verb: above 32 when it started, an error code up to 32 otherwise.
INT_PTR ShellOpen(HWND owner, const std::wstring& file);

// SHCreateItemFromParsingName for an IShellItem.
HRESULT ShellItemFromPath(const std::wstring& path, IShellItem** item);

}  // namespace tamsendor::win32
