#include "installer/folder_guard.h"

#include <windows.h>
#include <aclapi.h>

#include <cwctype>
#include <iterator>

#include "installer/access_lists.h"

namespace tamsendor::installer {

namespace {

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid())
      CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

bool IsLink(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// The object itself, never what a link in its place points to. No delete sharing: while the
// handle is held, nobody can rename the folder away and put a link in its place.
HANDLE OpenItself(const std::wstring& path, DWORD access, bool folder) {
  return CreateFileW(
      path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
      FILE_FLAG_OPEN_REPARSE_POINT | (folder ? FILE_FLAG_BACKUP_SEMANTICS : 0), nullptr);
}

// True when the open object is what it should be and no link.
bool IsPlain(const Handle& handle, bool folder) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!handle.valid() || !GetFileInformationByHandle(handle.get(), &info))
    return false;
  const bool isFolder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  return !IsLink(info.dwFileAttributes) && isFolder == folder;
}

bool SetDescriptor(HANDLE object, bool container) {
  const SecurityDescriptor descriptor = ProtectedDescriptor(container);
  PACL dacl = nullptr;
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  if (!descriptor || !GetSecurityDescriptorDacl(descriptor.get(), &present, &dacl, &defaulted))
    return false;
  return SetSecurityInfo(object, SE_FILE_OBJECT,
                         DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                         nullptr, dacl, nullptr) == ERROR_SUCCESS;
}

std::wstring Folded(std::wstring text) {
  for (wchar_t& c : text)
    c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

bool EndsWith(const std::wstring& text, const std::wstring& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The names in the folder, without "." and "..", with whether each is a folder.
struct Entry {
  std::wstring name;
  DWORD attributes;
};
std::vector<Entry> EntriesOf(const std::wstring& folder) {
  std::vector<Entry> entries;
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE)
    return entries;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..")
      entries.push_back({name, found.dwFileAttributes});
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return entries;
}

// Where the open object really is ("\\?\C:\..."); empty when the system cannot say.
std::wstring FinalPathOf(const Handle& handle) {
  wchar_t path[4096];
  const DWORD length =
      GetFinalPathNameByHandleW(handle.get(), path, static_cast<DWORD>(std::size(path)), 0);
  return length == 0 || length >= std::size(path) ? std::wstring() : Folded(path);
}

std::wstring WithoutTrailingSeparator(std::wstring path) {
  while (path.size() > 3 && (path.back() == L'\\' || path.back() == L'/'))
    path.pop_back();
  return path;
}

}  // namespace

std::wstring LinkOnTheWay(const std::wstring& path) {
  const std::wstring full = WithoutTrailingSeparator(path);
  // From the first folder below the drive's root down to the path itself.
  for (std::size_t at = full.find_first_of(L"\\/", 3);; at = full.find_first_of(L"\\/", at + 1)) {
    const std::wstring part = at == std::wstring::npos ? full : full.substr(0, at);
    const DWORD attributes = GetFileAttributesW(part.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
      return {};
    if (IsLink(attributes))
      return part;
    if (at == std::wstring::npos)
      return {};
  }
}

ProtectOutcome ProtectInstallFolder(const std::wstring& folderPath,
                                    const std::vector<std::wstring>& programFiles,
                                    std::wstring& detail) {
  const std::wstring folder = WithoutTrailingSeparator(folderPath);
  if (std::wstring link = LinkOnTheWay(folder); !link.empty()) {
    detail = link;
    return ProtectOutcome::Link;
  }
  // A new folder is made with its protection, so there is no moment in which others may write.
  if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES) {
    for (std::size_t at = folder.find_first_of(L"\\/", 3); at != std::wstring::npos;
         at = folder.find_first_of(L"\\/", at + 1))
      CreateDirectoryW(folder.substr(0, at).c_str(), nullptr);
    const SecurityDescriptor descriptor = ProtectedDescriptor(true);
    SECURITY_ATTRIBUTES attributes{sizeof(attributes), descriptor.get(), FALSE};
    if (!descriptor || (!CreateDirectoryW(folder.c_str(), &attributes) &&
                        GetLastError() != ERROR_ALREADY_EXISTS)) {
      detail = folder;
      return ProtectOutcome::Failed;
    }
  }
  const Handle opened(OpenItself(folder, READ_CONTROL | WRITE_DAC | FILE_LIST_DIRECTORY, true));
  if (!opened.valid()) {
    detail = folder;
    return ProtectOutcome::Failed;
  }
  if (!IsPlain(opened, true)) {
    detail = folder;
    return ProtectOutcome::Link;
  }
  if (!SetDescriptor(opened.get(), true)) {
    detail = folder;
    return ProtectOutcome::Failed;
  }
  // What was there before the protection: the program's own files keep the access lists they
  // were made with, which may be the weak folder's; anything else is not ours to run beside.
  for (const Entry& entry : EntriesOf(folder)) {
    const std::wstring name = Folded(entry.name);
    bool known = false;
    for (const std::wstring& file : programFiles)
      known = known || Folded(file) == name;
    const bool isFolder = (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (IsLink(entry.attributes)) {
      detail = entry.name;
      return ProtectOutcome::Foreign;
    }
    if (name == L"benchmark" && isFolder)
      continue;  // an earlier version's reports; the setup takes back its grant separately
    if (!known || isFolder) {
      detail = entry.name;
      return ProtectOutcome::Foreign;
    }
    const Handle file(OpenItself(folder + L"\\" + entry.name, READ_CONTROL | WRITE_DAC, false));
    if (!IsPlain(file, false) || !SetDescriptor(file.get(), false)) {
      detail = entry.name;
      return ProtectOutcome::Failed;
    }
  }
  return ProtectOutcome::Protected;
}

bool TakeBackFolderGrant(const std::wstring& folderPath) {
  const std::wstring folder = WithoutTrailingSeparator(folderPath);
  if (!LinkOnTheWay(folder).empty())
    return true;  // a link: nothing of ours to change
  const Handle opened(OpenItself(folder, READ_CONTROL | WRITE_DAC, true));
  if (!opened.valid() || !IsPlain(opened, true))
    return true;  // none, or a link put there since: nothing of ours to change
  bool removed = false;
  return RemoveUsersChangeEntries(opened.get(), SE_FILE_OBJECT, removed);
}

int RemoveEarlierReports(const std::wstring& folderPath) {
  const std::wstring folder = WithoutTrailingSeparator(folderPath);
  int removed = 0;
  {
    // Held while the reports go: the folder cannot be swapped for a link meanwhile.
    // Both by its name and by what was opened: the name shows a link where the system does not
    // say it of the open folder (Wine), the handle one put there after the name was looked at.
    if (!LinkOnTheWay(folder).empty())
      return 0;
    const Handle opened(OpenItself(folder, FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES, true));
    const std::wstring opensAt = FinalPathOf(opened);
    if (!IsPlain(opened, true) || opensAt.empty())
      return 0;
    for (const Entry& entry : EntriesOf(folder)) {
      const std::wstring name = Folded(entry.name);
      const bool report =
          name.rfind(L"result_", 0) == 0 && (EndsWith(name, L".htm") || EndsWith(name, L".json"));
      if (!report || (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        continue;
      // A report that is a link is left: deleting it must not reach another file.
      if (IsLink(entry.attributes) ||
          IsLink(GetFileAttributesW((folder + L"\\" + entry.name).c_str())))
        continue;
      // Opened as itself: a link put there meanwhile is not followed.
      const Handle file(
          OpenItself(folder + L"\\" + entry.name, DELETE | FILE_READ_ATTRIBUTES, false));
      // Where it really is must be the folder itself: a link the system does not call one (Wine
      // shows a file's symbolic link as a plain file) opens its target elsewhere.
      if (!file.valid() || FinalPathOf(file) != opensAt + L"\\" + Folded(entry.name))
        continue;
      FILE_DISPOSITION_INFO dispose{TRUE};
      if (SetFileInformationByHandle(file.get(), FileDispositionInfo, &dispose, sizeof(dispose)))
        ++removed;
    }
  }
  // Only an empty folder goes; a link in its place would lose only itself.
  RemoveDirectoryW(folder.c_str());
  return removed;
}

}  // namespace tamsendor::installer
