#pragma once

#include <windows.h>
#include <winhttp.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "platform/page_fetcher.h"
#include "platform/win32/handles.h"

namespace tamsendor::win32 {

// A WinHTTP session, connection or request, closed with WinHttpCloseHandle (through the copy of
// WinHTTP loaded with the first request: only a loaded WinHTTP hands out such handles).
struct InternetHandleTraits : NullIsEmpty<HINTERNET> {
  static void Close(Type handle) noexcept;
};
using InternetHandle = Owned<InternetHandleTraits>;

// What a request on a worker thread shares with whoever may cancel it from another thread: a
// cancel closes the request handle, so that a blocked WinHTTP call returns at once.
struct HttpRequestSlot {
  std::mutex mutex;
  bool cancelled = false;
  HINTERNET request = nullptr;

  // Marks the slot cancelled and closes the request under way.
  void Cancel();
  // Closes the request unless a cancel closed it already.
  void CloseRequest();
};

// One GET over WinHTTP, blocking, for a worker thread. Each step (name lookup, connection,
// sending, every wait for data) gives up after 15 s.
class HttpGet {
 public:
  HttpGet() = default;
  HttpGet(const HttpGet&) = delete;
  HttpGet& operator=(const HttpGet&) = delete;

  // Sends the request for `address` (http or https) and waits for the head of the answer; false
  // when none came or the slot was cancelled. `direct`: no proxy, else the system's.
  bool Send(const std::wstring& address, HttpRequestSlot& slot, bool direct);
  // Why Send gave no answer: NoConnection when the server could not be reached at all, Lost
  // when it was reached and then broke off or fell silent, Failed for anything else.
  platform::FetchFailure Failure() const { return failure_; }
  DWORD Status() const { return status_; }
  std::string ContentType() const;
  // The announced length of the body; 0 when none was announced.
  std::uint64_t ContentLength() const;
  // The next piece of the body: its size (0 at the end), or nullopt when the transfer failed.
  std::optional<DWORD> Read(char* buffer, DWORD size);

 private:
  // Declared in the order of opening: the connection closes before its session.
  InternetHandle session_;
  InternetHandle connection_;
  HINTERNET request_ = nullptr;  // owned by the slot, which closes it
  DWORD status_ = 0;
  platform::FetchFailure failure_ = platform::FetchFailure::Failed;
};

}  // namespace tamsendor::win32
