/*
 * Performs one blocking HTTP GET through WinHTTP, whose functions are looked up in the system's
 * winhttp.dll when Http() is first called. Send parses the address, opens a session with 15-second
 * step limits, connects, opens the request and hands it to the caller's HttpRequestSlot under its
 * mutex, then sends and waits for the status. ContentType, ContentLength and Read use the request
 * handle that Send stored, so they come after it.
 */
#include "platform/win32/http_get.h"

#include "platform/win32/system_library.h"
#include "platform/win32/text.h"

namespace tamsendor::win32 {

namespace {

// This one value is used for all four WinHTTP limits (name lookup, connect, send, receive), so a
// stalled step fails instead of blocking the worker thread.
constexpr int kStepTimeLimitMs = 15000;

template <typename Function>
Function* WinHttpFunction(const char* name) {
  return SystemFunction<Function>(L"winhttp.dll", name);
}

// WinHTTP, loaded with the first request.
struct WinHttp {
  // A missing DLL or export leaves its pointer null; Loaded reports that, and Send checks it
  // before making any call.
  decltype(&WinHttpCloseHandle) CloseHandle =
      WinHttpFunction<decltype(WinHttpCloseHandle)>("WinHttpCloseHandle");
  decltype(&WinHttpConnect) Connect = WinHttpFunction<decltype(WinHttpConnect)>("WinHttpConnect");
  decltype(&WinHttpCrackUrl) CrackUrl =
      WinHttpFunction<decltype(WinHttpCrackUrl)>("WinHttpCrackUrl");
  decltype(&WinHttpOpen) Open = WinHttpFunction<decltype(WinHttpOpen)>("WinHttpOpen");
  decltype(&WinHttpOpenRequest) OpenRequest =
      WinHttpFunction<decltype(WinHttpOpenRequest)>("WinHttpOpenRequest");
  decltype(&WinHttpQueryHeaders) QueryHeaders =
      WinHttpFunction<decltype(WinHttpQueryHeaders)>("WinHttpQueryHeaders");
  decltype(&WinHttpReadData) ReadData =
      WinHttpFunction<decltype(WinHttpReadData)>("WinHttpReadData");
  decltype(&WinHttpReceiveResponse) ReceiveResponse =
      WinHttpFunction<decltype(WinHttpReceiveResponse)>("WinHttpReceiveResponse");
  decltype(&WinHttpSendRequest) SendRequest =
      WinHttpFunction<decltype(WinHttpSendRequest)>("WinHttpSendRequest");
  decltype(&WinHttpSetTimeouts) SetTimeouts =
      WinHttpFunction<decltype(WinHttpSetTimeouts)>("WinHttpSetTimeouts");

  bool Loaded() const {
    return CloseHandle && Connect && CrackUrl && Open && OpenRequest && QueryHeaders && ReadData &&
           ReceiveResponse && SendRequest && SetTimeouts;
  }
};

const WinHttp& Http() {
  // A function-local static is built once, on the first call from any thread; concurrent first
  // calls wait for that one construction.
  static const WinHttp http;
  return http;
}

// What a WinHTTP error of sending (`sent` false) or of waiting for the answer says of the
// connection. WinHTTP looks up the name and connects while it sends, so a time-out there is a
// connection not made; one while waiting is a server that went silent.
platform::FetchFailure FailureOf(DWORD error, bool sent) {
  // For example, ERROR_WINHTTP_TIMEOUT from SendRequest (sent false) gives NoConnection, while the
  // same code from ReceiveResponse gives Lost. An unlisted code is Lost after sending and Failed
  // before.
  switch (error) {
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
    case ERROR_WINHTTP_CANNOT_CONNECT:
      return platform::FetchFailure::NoConnection;
    case ERROR_WINHTTP_TIMEOUT:
      return sent ? platform::FetchFailure::Lost : platform::FetchFailure::NoConnection;
    case ERROR_WINHTTP_CONNECTION_ERROR:
      return platform::FetchFailure::Lost;
    default:
      return sent ? platform::FetchFailure::Lost : platform::FetchFailure::Failed;
  }
}

}  // namespace

void InternetHandleTraits::Close(Type handle) noexcept {
  // Http() is already built here, because an InternetHandle only holds handles that the loaded
  // WinHTTP handed out.
  Http().CloseHandle(handle);
}

void HttpRequestSlot::Cancel() {
  std::lock_guard lock(mutex);
  cancelled = true;
  if (request != nullptr)
    Http().CloseHandle(request);
  // Cancel and CloseRequest both null the handle under the mutex, so whichever runs second finds
  // nothing, and the handle is closed once.
  request = nullptr;
}

void HttpRequestSlot::CloseRequest() {
  std::lock_guard lock(mutex);
  if (request != nullptr)
    Http().CloseHandle(request);
  request = nullptr;
}

bool HttpGet::Send(const std::wstring& address, HttpRequestSlot& slot, bool direct) {
  if (!Http().Loaded())
    return false;
  // Nonzero lengths with null pointers make WinHttpCrackUrl point into `address`; the pieces are
  // pointer and length, not terminated, hence the string copies below.
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof(parts);
  parts.dwHostNameLength = static_cast<DWORD>(-1);
  parts.dwUrlPathLength = static_cast<DWORD>(-1);
  parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (!Http().CrackUrl(address.c_str(), 0, 0, &parts) ||
      (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS))
    return false;
  const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
  std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
  path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  if (path.empty())
    path = L"/";

  session_.reset(
      Http().Open(L"Korvalin Tamsendor",
                  direct ? WINHTTP_ACCESS_TYPE_NO_PROXY : WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                  WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
  if (!session_.valid() || !Http().SetTimeouts(session_.get(), kStepTimeLimitMs, kStepTimeLimitMs,
                                               kStepTimeLimitMs, kStepTimeLimitMs))
    return false;
  connection_.reset(Http().Connect(session_.get(), host.c_str(), parts.nPort, 0));
  if (!connection_.valid())
    return false;
  const DWORD secure = parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0;
  InternetHandle opened(Http().OpenRequest(connection_.get(), L"GET", path.c_str(), nullptr,
                                           WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                           secure));
  if (!opened.valid())
    return false;
  const HINTERNET request = opened.get();
  {
    std::lock_guard lock(slot.mutex);
    // Cancelled before it was handed over: the owner closes it on the way out.
    if (slot.cancelled)
      return false;
    // From here the slot closes it, on a cancel from another thread or when the transfer ends.
    slot.request = opened.release();
  }
  // This is a plain copy for the later calls; the slot, not this object, closes the handle.
  request_ = request;
  if (!Http().SendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0,
                          0)) {
    failure_ = FailureOf(GetLastError(), false);
    return false;
  }
  if (!Http().ReceiveResponse(request, nullptr)) {
    failure_ = FailureOf(GetLastError(), true);
    return false;
  }
  // This is the size in bytes of the DWORD that WINHTTP_QUERY_FLAG_NUMBER writes the status into,
  // such as 200.
  DWORD size = sizeof(status_);
  if (!Http().QueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                           WINHTTP_HEADER_NAME_BY_INDEX, &status_, &size,
                           WINHTTP_NO_HEADER_INDEX)) {
    failure_ = platform::FetchFailure::Lost;
    return false;
  }
  return true;
}

std::string HttpGet::ContentType() const {
  wchar_t type[256] = {};
  // WinHTTP counts this buffer in bytes, 512 for 256 wide characters; a missing or longer header
  // gives "".
  DWORD size = sizeof(type);
  if (!Http().QueryHeaders(request_, WINHTTP_QUERY_CONTENT_TYPE, WINHTTP_HEADER_NAME_BY_INDEX, type,
                           &size, WINHTTP_NO_HEADER_INDEX))
    return "";
  return Narrow(type);
}

std::uint64_t HttpGet::ContentLength() const {
  wchar_t length[32] = {};
  DWORD size = sizeof(length);
  if (!Http().QueryHeaders(request_, WINHTTP_QUERY_CONTENT_LENGTH, WINHTTP_HEADER_NAME_BY_INDEX,
                           length, &size, WINHTTP_NO_HEADER_INDEX))
    return 0;
  std::uint64_t value = 0;
  // Only leading digits are taken, so "12;x" gives 12. Taking stops once the value reaches 2^50,
  // which keeps value*10 far below the 64-bit limit.
  for (const wchar_t* c = length; *c >= L'0' && *c <= L'9' && value < (1ull << 50); ++c)
    value = value * 10 + static_cast<std::uint64_t>(*c - L'0');
  return value;
}

std::optional<DWORD> HttpGet::Read(char* buffer, DWORD size) {
  DWORD read = 0;
  if (!Http().ReadData(request_, buffer, size, &read))
    return std::nullopt;
  return read;
}

}  // namespace tamsendor::win32
