#include "platform/win32/controls/rich_text_view_peer.h"

#include <algorithm>
#include <cstring>

#include <richedit.h>
#include <windowsx.h>

#include <string>

#include "platform/win32/controls/window_dpi.h"
#include "platform/win32/controls/window_text.h"
#include "platform/win32/text.h"

namespace tamsendor::win32 {

namespace {

// Links in a light blue that reads on the dark background the news window has.
constexpr COLORREF kLinkColor = RGB(120, 180, 255);
constexpr const wchar_t* kFace = L"Tahoma";
constexpr int kMargin = 8;

// The rich edit of msftedit.dll, loaded from the system folder only; it stays loaded.
const wchar_t* RichEditClass() {
  static const bool loaded =
      LoadLibraryExW(L"msftedit.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32) != nullptr;
  (void)loaded;
  return MSFTEDIT_CLASS;
}

// Hands a rich text (RTF) document to the control in one stream.
void StreamRtf(HWND edit, const std::string& bytes) {
  struct Source {
    const std::string& bytes;
    std::size_t offset = 0;
  } source{bytes};
  EDITSTREAM stream{};
  stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
  stream.pfnCallback = [](DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given) -> DWORD {
    auto& from = *reinterpret_cast<Source*>(cookie);
    const std::size_t count =
        std::min<std::size_t>(static_cast<std::size_t>(wanted), from.bytes.size() - from.offset);
    std::memcpy(buffer, from.bytes.data() + from.offset, count);
    from.offset += count;
    *given = static_cast<LONG>(count);
    return 0;
  };
  SendMessageW(edit, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
}

}  // namespace

RichTextViewPeer::RichTextViewPeer(ui::RichTextView& model, PeerContext& context, HWND parent)
    : NativePeer(model, context), view_(model) {
  CreateNative(RichEditClass(),
               ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP, 0, parent);
  IgnoreAddressesInText();
}

void RichTextViewPeer::IgnoreAddressesInText() {
  // Our own link runs only; a text that merely looks like an address is no link. The control's
  // own links (CFE_LINK) are not used: they take the system's link colour, dark blue on our
  // black under Wine, so the peer finds clicks on link runs itself.
  SendMessageW(Handle(), EM_AUTOURLDETECT, FALSE, 0);
}

void RichTextViewPeer::ReflectOwn(ui::Property changed) {
  switch (changed) {
    case ui::Property::Text:
      ShowDocument();
      break;
    case ui::Property::Colors:
      ApplyColors();
      ShowDocument();
      break;
    case ui::Property::Bounds: {
      // Text does not touch the edges.
      RECT area;
      GetClientRect(Handle(), &area);
      const int margin = Context().Scale().Px(kMargin);
      InflateRect(&area, -margin, -margin);
      SendMessageW(Handle(), EM_SETRECT, 0, reinterpret_cast<LPARAM>(&area));
      break;
    }
    default:
      break;
  }
}

void RichTextViewPeer::ApplyFont(HFONT) {
  // The sizes are the model's and the headings', set per run.
  ShowDocument();
}

void RichTextViewPeer::ApplyColors() {
  const ui::Color background = view_.BackgroundColor().value_or(ui::kWhite);
  SendMessageW(Handle(), EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(ToColorRef(background)));
}

void RichTextViewPeer::ShowDocument() {
  if (replacing_)
    return;
  if (GetWindowTextLengthW(Handle()) > 0) {
    // Wine's control takes seconds to empty itself of a large page (20 s for 500 KB of
    // paragraphs), a new one milliseconds to start.
    replacing_ = true;
    ReplaceNative();
    IgnoreAddressesInText();
    replacing_ = false;
  }
  const RichTextLook look{kFace, view_.FontSize(),
                          ToColorRef(view_.FontColor().value_or(ui::kBlack)), kLinkColor};
  StreamRtf(Handle(), RichTextRtf(view_.Document(), look, spans_));
  // The control sizes its points for the system's DPI; on a monitor of another, it zooms.
  if (const int dpi = Context().Scale().Dpi(); dpi != SystemDpi())
    SendMessageW(Handle(), EM_SETZOOM, static_cast<WPARAM>(dpi), static_cast<LPARAM>(SystemDpi()));
  SendMessageW(Handle(), EM_SETSEL, 0, 0);
  SendMessageW(Handle(), WM_VSCROLL, SB_TOP, 0);
}

std::optional<std::size_t> RichTextViewPeer::LinkAt(POINT point) const {
  POINTL at{point.x, point.y};
  const auto index =
      static_cast<long>(SendMessageW(Handle(), EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&at)));
  std::optional<std::size_t> link;
  for (std::size_t i = 0; i < spans_.size() && !link; ++i)
    if (index >= spans_[i].start && index < spans_[i].end && !view_.Document().runs[i].link.empty())
      link = i;
  if (!link)
    return std::nullopt;
  // The control names the nearest character, also for a point beside or below the text: the
  // point must lie on the character itself.
  POINTL first{};
  POINTL next{};
  SendMessageW(Handle(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&first), index);
  SendMessageW(Handle(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&next), index + 1);
  const int lineHeight =
      -Context().Scale().FontHeight(PointsOf(view_.Document().runs[*link], view_.FontSize())) * 3 /
      2;
  if (point.x < first.x || point.y < first.y || point.y >= first.y + lineHeight ||
      (next.y == first.y && point.x >= next.x))
    return std::nullopt;
  return link;
}

bool RichTextViewPeer::HandleMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_SETCURSOR: {
      POINT point;
      GetCursorPos(&point);
      ScreenToClient(Handle(), &point);
      if (!LinkAt(point))
        return false;
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      result = TRUE;
      return true;
    }
    case WM_LBUTTONDOWN:
      pressedLink_ = LinkAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return false;
    case WM_LBUTTONUP: {
      // A click, not a drag that selects: down and up on the same link.
      const auto link = LinkAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      const bool clicked = link && link == pressedLink_;
      pressedLink_.reset();
      if (clicked)
        view_.HandleLinkClick(*link);
      return false;
    }
    default:
      return false;
  }
}

// The document's text, as the view shows it, is its value; the user reads it and changes nothing.
AccessibleFacts RichTextViewPeer::AccessibleFactsOf(long element) const {
  AccessibleFacts facts = NativePeer::AccessibleFactsOf(element);
  facts.state |= STATE_SYSTEM_READONLY;
  facts.value = WindowText(Handle());
  return facts;
}

}  // namespace tamsendor::win32
