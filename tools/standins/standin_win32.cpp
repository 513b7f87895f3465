#include "tools/standins/standin_win32.h"

#include <windows.h>

#include <vector>

namespace tamsendor::standin {

void HandleCloser::operator()(void* handle) const noexcept {
  CloseHandle(handle);
}

namespace {

// Null when the file could not be opened; GetLastError still tells why (or, for OPEN_ALWAYS,
// whether the file was there already).
OwnedHandle OpenWithRetry(const std::wstring& path, DWORD access, DWORD disposition) {
  // At most 51 attempts 10 ms apart, about half a second; any error but a sharing violation ends
  // at once.
  for (int attempt = 0;; ++attempt) {
    HANDLE file =
        CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE)
      return OwnedHandle(file);
    if (attempt == 50 || GetLastError() != ERROR_SHARING_VIOLATION)
      return nullptr;
    Sleep(10);
  }
}

// One WriteFile call; fewer bytes written than given counts as failure.
bool WriteAll(HANDLE file, std::string_view bytes) {
  DWORD written = 0;
  return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

}  // namespace

std::string ToUtf8(std::wstring_view text) {
  if (text.empty())
    return {};
  // The first call, without a buffer, gives the needed size; an empty input returns early because
  // a size of 0 would mean failure here.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

std::wstring FromUtf8(std::string_view text) {
  if (text.empty())
    return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
  return out;
}

std::wstring OwnFolder() {
  std::vector<wchar_t> buffer(MAX_PATH);
  while (true) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // A length equal to the buffer size means the path was cut off, so the buffer doubles and the
    // call is repeated.
    if (length < buffer.size())
      return FolderOf(std::wstring(buffer.data(), length));
    buffer.resize(buffer.size() * 2);
  }
}

std::wstring FolderOf(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"\\/");
  // A path without a separator gives an empty folder.
  return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

bool IsFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
  const OwnedHandle file = OpenWithRetry(path, GENERIC_READ, OPEN_EXISTING);
  if (!file)
    return std::nullopt;
  std::string bytes;
  char chunk[4096];
  DWORD got = 0;
  bool ok = true;
  // At the end of the file ReadFile succeeds with 0 bytes, which ends the loop; a read error
  // discards what was read.
  while ((ok = ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr)) && got > 0)
    bytes.append(chunk, got);
  if (!ok)
    return std::nullopt;
  return bytes;
}

bool AppendToFile(const std::wstring& path, std::string_view bytes,
                  std::string_view headerWhenNew) {
  const OwnedHandle file = OpenWithRetry(path, FILE_APPEND_DATA, OPEN_ALWAYS);
  if (!file)
    return false;
  // With OPEN_ALWAYS, a successful open sets ERROR_ALREADY_EXISTS when the file was there, so this
  // must be read before any other call that could change the last error.
  const bool created = GetLastError() != ERROR_ALREADY_EXISTS;
  return WriteAll(file.get(),
                  created ? std::string(headerWhenNew) + std::string(bytes) : std::string(bytes));
}

bool WriteWholeFile(const std::wstring& path, std::string_view bytes) {
  // CREATE_ALWAYS empties an existing file before the write.
  const OwnedHandle file = OpenWithRetry(path, GENERIC_WRITE, CREATE_ALWAYS);
  if (!file)
    return false;
  return WriteAll(file.get(), bytes);
}

void AppendLogLine(const std::wstring& path, std::string_view line) {
  std::string bytes(line);
  bytes += "\r\n";
  // A failed append is ignored, and a new log gets no header.
  AppendToFile(path, bytes);
}

}  // namespace tamsendor::standin
