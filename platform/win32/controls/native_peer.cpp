/*
 * Base of every control peer: it creates a Win32 window for a model control, hooks that window
 * through a shared table, and routes its messages. Dispatch first handles pointer tracking, mouse
 * presses and accessibility requests, then gives the derived HandleMessage its turn. After that
 * come the common cursor, the forwarding of child notifications, and painting for panes. Reflect
 * copies one model property onto the window and always ends with the derived ReflectOwn. Panes,
 * windows of this file's own class, paint through Paint into a buffer and can print themselves so
 * that parts above them can show what lies beneath.
 */
#include "platform/win32/controls/native_peer.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/win32/device_context_scopes.h"
#include "platform/win32/text.h"

namespace tamsendor::win32 {

namespace {

constexpr wchar_t kPaneClass[] = L"TamsendorPane";

// The class is registered once per process. If registration fails, CreateWindowExW later returns
// null and Attach throws.
void RegisterPaneClass() {
  static const bool registered = [] {
    WNDCLASSEXW paneClass{};
    paneClass.cbSize = sizeof(paneClass);
    paneClass.lpfnWndProc = DefWindowProcW;  // hooked per window once its peer is known
    paneClass.hInstance = GetModuleHandleW(nullptr);
    paneClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    paneClass.lpszClassName = kPaneClass;
    return RegisterClassExW(&paneClass) != 0;
  }();
  (void)registered;
}

// Finds which child sent a notification; for every other message it gives null, which FromHandle
// maps to no peer.
HWND NotifyingChild(UINT message, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      return reinterpret_cast<HWND>(lParam);
    case WM_NOTIFY:
      return reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
    case WM_DRAWITEM:
      return reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<HWND>(lParam);
    default:
      return nullptr;
  }
}

// Both the pointer and the rectangle are in screen coordinates; a failing call counts as not over.
bool PointerOver(HWND window) {
  POINT pointer;
  RECT area;
  return GetCursorPos(&pointer) && GetWindowRect(window, &area) && PtInRect(&area, pointer);
}

}  // namespace

NativePeer::NativePeer(ui::Control& model, PeerContext& context)
    : model_(model), context_(context) {}

// In order: the accessible object is cut off, the model is detached, and the window is unhooked
// before it is destroyed.
NativePeer::~NativePeer() {
  // A screen reader may keep the object; from now on it reaches no peer.
  accessible_.Disconnect();
  model_.AttachPeer(nullptr);
  backdrops_.clear();
  // window_ is already null once WM_NCDESTROY has arrived.
  if (window_ == nullptr)
    return;  // gone with its parent
  // The derived peer is gone already; the window's last messages must not reach it.
  Hooks().Unhook(window_);
  DestroyWindow(window_);
}

// Function-local statics: one table for peer windows, another for watched parts, each made on
// first use.
HookTable<NativePeer>& NativePeer::Hooks() {
  static HookTable<NativePeer> hooks(&NativePeer::HookProc);
  return hooks;
}

HookTable<NativePeer>& NativePeer::WatchHooks() {
  static HookTable<NativePeer> hooks(&NativePeer::WatchedProc);
  return hooks;
}

// A null handle gives null without asking the table.
NativePeer* NativePeer::FromHandle(HWND window) {
  return window == nullptr ? nullptr : Hooks().OwnerOf(window);
}

// Class and styles are kept so ReplaceNative can make the same window again.
void NativePeer::CreateNative(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent) {
  className_ = className;
  style_ = style;
  exStyle_ = exStyle;
  const RECT at = PixelBounds();
  // A control the keyboard reaches is a group of its own: the arrow keys move only between the
  // items of a check or radio group.
  takesFocus_ = (style & WS_TABSTOP) != 0;
  if (takesFocus_)
    style |= WS_GROUP;
  HWND window = CreateWindowExW(exStyle, className, L"", WS_CHILD | WS_CLIPSIBLINGS | style,
                                at.left, at.top, at.right - at.left, at.bottom - at.top, parent,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
  Attach(window);
}

// The old window is unhooked first, so its destruction no longer reaches this peer, whose window_
// is already the new one.
void NativePeer::ReplaceNative() {
  const HWND old = window_;
  const bool focused = GetFocus() == old;
  Hooks().Unhook(old);
  CreateNative(className_, style_, exStyle_, GetParent(old));
  // Attach put the new window on top; inserting it after the old one puts it just below, in the
  // place the old one leaves.
  SetWindowPos(window_, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  DestroyWindow(old);
  // The new window starts blank, so every property is applied again before the focus returns.
  ReflectAll();
  if (focused)
    SetFocus(window_);
}

void NativePeer::CreatePane(DWORD exStyle, HWND parent) {
  RegisterPaneClass();
  const RECT at = PixelBounds();
  // Panes clip their children, so painting a pane never draws over its parts.
  HWND window = CreateWindowExW(
      exStyle, kPaneClass, L"", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, at.left, at.top,
      at.right - at.left, at.bottom - at.top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  pane_ = true;
  Attach(window);
}

// The MSG passed with WM_GETDLGCODE may be null; only an Enter key-down counts.
bool NativePeer::AsksAboutEnter(LPARAM lParam) {
  const auto* key = reinterpret_cast<const MSG*>(lParam);
  return key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN;
}

// For windows made without WS_TABSTOP, such as panes; the TabStop reflect then sets the model's
// choice.
void NativePeer::AcceptFocus() {
  takesFocus_ = true;
  SetWindowLongPtrW(window_, GWL_STYLE, GetWindowLongPtrW(window_, GWL_STYLE) | WS_GROUP);
  Reflect(ui::Property::TabStop);
}

// A failed creation throws with the model's name. The hook is in place before the model is told of
// its peer.
void NativePeer::Attach(HWND window) {
  if (window == nullptr)
    throw std::runtime_error("Cannot create the control " + model_.Name());
  window_ = window;
  Hooks().Hook(window, this);
  // Each row lies above the rows made before it.
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  model_.AttachPeer(this);
}

void NativePeer::Reflect(ui::Property changed) {
  if (window_ == nullptr)
    return;
  // The outer value is restored at the end, so a Reflect nested inside another leaves reflecting_
  // as the outer call set it.
  const bool outer = reflecting_;
  reflecting_ = true;
  switch (changed) {
    case ui::Property::Caption:
      if (ShowsCaption())
        SetWindowTextW(window_, Widen(model_.Caption()).c_str());
      if (pane_) {
        Invalidate();
        // The system tells screen readers of a window's new text; a pane's is ours to tell.
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
      }
      break;
    case ui::Property::Visible:
      // The function is moved out and cleared before it runs, so it runs once even if it makes
      // Visible reflect again.
      if (model_.Visible() && beforeFirstShown_) {
        const std::function<void()> prepare = std::move(beforeFirstShown_);
        beforeFirstShown_ = nullptr;
        prepare();
      }
      // SW_SHOWNA shows the window without activating it.
      ShowWindow(window_, model_.Visible() ? SW_SHOWNA : SW_HIDE);
      RefreshHint();
      break;
    case ui::Property::Enabled:
      EnableWindow(window_, model_.Enabled());
      Invalidate();
      RefreshHint();
      NotifyWinEvent(EVENT_OBJECT_STATECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
      break;
    case ui::Property::Hint:
      context_.SetHint(window_, model_.Hint());
      break;
    case ui::Property::Bounds: {
      const RECT at = PixelBounds();
      SetWindowPos(window_, nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      RefreshHint();
      break;
    }
    case ui::Property::Font:
      ApplyFont(context_.Font(model_.FontSize()));
      break;
    case ui::Property::Colors:
      Invalidate();
      break;
    case ui::Property::TabStop:
      // Only windows that take the focus get or lose WS_TABSTOP.
      if (takesFocus_) {
        const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
        SetWindowLongPtrW(window_, GWL_STYLE,
                          model_.TabStop() ? style | WS_TABSTOP : style & ~WS_TABSTOP);
      }
      break;
    default:
      break;
  }
  // Runs for every property, including those not handled above.
  ReflectOwn(changed);
  reflecting_ = outer;
}

// A disabled control's hint lies over its rectangle in its parent; it follows the control.
void NativePeer::RefreshHint() {
  if (!model_.Hint().empty())
    context_.SetHint(window_, model_.Hint());
}

// Visible comes last, so the window shows only once everything else is set, and a pending
// first-show step runs with the rest in place.
void NativePeer::ReflectAll() {
  using P = ui::Property;
  for (P property : {P::Font, P::Caption, P::Enabled, P::Hint, P::Bounds, P::Colors, P::Cursor,
                     P::Items, P::ItemState, P::ItemIndex, P::Checked, P::Text, P::MaxLength,
                     P::ReadOnly, P::Picture, P::Step, P::OpenGroup, P::TabStop, P::Visible})
    Reflect(property);
}

void NativePeer::ApplyFont(HFONT font) {
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

bool NativePeer::ForwardToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // Lets the child peer handle a notification that the system sent to its parent.
  NativePeer* child = FromHandle(NotifyingChild(message, lParam));
  return child != nullptr && child->HandleFromParent(message, wParam, lParam, result);
}

bool NativePeer::HandleFromParent(UINT message, WPARAM, LPARAM, LRESULT& result) {
  (void)message;
  (void)result;
  return false;
}

bool NativePeer::HandleMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
  (void)message;
  (void)result;
  return false;
}

// The model's left, top, width and height become a rectangle, then scaled to pixels.
RECT NativePeer::PixelBounds() const {
  const ui::Bounds& at = model_.Bounds();
  return context_.Scale().Px(RECT{at.left, at.top, at.left + at.width, at.top + at.height});
}

// Walks up through parents that are peers and takes the first background colour; when none has
// one, the form's background is used.
ui::Color NativePeer::SurroundingColor() const {
  for (const NativePeer* peer = this; peer != nullptr;
       peer = FromHandle(GetParent(peer->window_))) {
    if (peer->model_.BackgroundColor())
      return *peer->model_.BackgroundColor();
  }
  return context_.FormBackground();
}

// With a background the part gets a solid brush. Without one, the text is transparent and the
// brush is a pattern of what lies beneath the part.
HBRUSH NativePeer::ColorText(HDC dc, HWND part, std::optional<ui::Color> background) {
  SetTextColor(
      dc, model_.FontColor() ? ToColorRef(*model_.FontColor()) : GetSysColor(COLOR_WINDOWTEXT));
  if (background) {
    SetBkColor(dc, ToColorRef(*background));
    return context_.Brush(*background);
  }
  SetBkMode(dc, TRANSPARENT);
  RECT area;
  GetClientRect(part, &area);
  // One backdrop per part, kept in backdrops_ so its brush outlives this call; the previous brush
  // and bitmap are released first.
  Backdrop& backdrop = backdrops_[part];
  backdrop.brush.reset();
  backdrop.bitmap.reset();
  const MemoryDc buffer(CreateCompatibleDC(dc));
  backdrop.bitmap.reset(
      CreateCompatibleBitmap(dc, std::max<LONG>(1, area.right), std::max<LONG>(1, area.bottom)));
  {
    const SelectedObject target(buffer.get(), backdrop.bitmap.get());
    PaintBeneath(part, buffer.get());
  }
  backdrop.brush.reset(CreatePatternBrush(backdrop.bitmap.get()));
  SetBrushOrgEx(dc, 0, 0, nullptr);
  return backdrop.brush.get();
}

void NativePeer::PaintBeneath(HWND window, HDC dc) {
  HWND parent = GetParent(window);
  RECT own;
  GetWindowRect(window, &own);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&own), 2);

  // The parent paints its own surface (the form its colour, a pane what lies beneath it in turn).
  POINT saved;
  // Shifting the origin makes the parent's drawing at the part's position land at 0,0 of dc.
  SetWindowOrgEx(dc, own.left, own.top, &saved);
  SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);

  // GW_HWNDNEXT lists the siblings below this window; they are printed from the bottom up, so
  // nearer ones overwrite farther ones.
  std::vector<HWND> below;
  for (HWND sibling = GetWindow(window, GW_HWNDNEXT); sibling != nullptr;
       sibling = GetWindow(sibling, GW_HWNDNEXT))
    below.push_back(sibling);
  for (auto it = below.rbegin(); it != below.rend(); ++it) {
    const NativePeer* sibling = FromHandle(*it);
    // Only visible panes can print themselves; system controls and unknown windows are skipped.
    if (sibling == nullptr || !sibling->pane_ || !IsWindowVisible(*it))
      continue;
    RECT theirs, common;
    GetWindowRect(*it, &theirs);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&theirs), 2);
    if (!IntersectRect(&common, &own, &theirs))
      continue;
    // The origin is set relative to that sibling, so its client drawing lands where it overlaps
    // the part.
    SetWindowOrgEx(dc, own.left - theirs.left, own.top - theirs.top, nullptr);
    SendMessageW(*it, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  }
  SetWindowOrgEx(dc, saved.x, saved.y, nullptr);
}

void NativePeer::WatchForLeave(HWND child) {
  WatchHooks().Hook(child, this);
}

void NativePeer::PointerMoved(HWND over) {
  bool leaveWanted = false;
  // Every peer from this one up to the top is marked as holding the pointer.
  for (NativePeer* peer = this; peer != nullptr; peer = FromHandle(GetParent(peer->window_))) {
    peer->pointerInside_ = true;
    leaveWanted = leaveWanted || peer->WantsPointerLeave();
  }
  // Only where some control acts on the pointer leaving: while the system watches for it, it
  // checks where the pointer is (under Wine, a timer that wakes the program every 400 ms).
  if (!leaveWanted)
    return;
  // Asked for once per visit, not at every move: a request starts the system's watch again,
  // while the query stays in the process. The system watches one window per thread, whoever
  // asked.
  TRACKMOUSEEVENT tracked{sizeof(tracked), TME_QUERY, nullptr, 0};
  // A request is made only when the system is not already watching this window for a leave.
  if (!TrackMouseEvent(&tracked) || (tracked.dwFlags & TME_LEAVE) == 0 ||
      tracked.hwndTrack != over) {
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, over, 0};
    TrackMouseEvent(&track);
  }
}

bool NativePeer::WantsPointerLeave() const {
  return model_.OnMouseLeave != nullptr || model_.HotTracked();
}

// The pointer left some window of this control; it may still be inside the control (on one of
// its parts) or inside a parent, which hears of it only through here.
void NativePeer::PointerMayHaveLeft() {
  std::vector<NativePeer*> chain;
  for (NativePeer* peer = this; peer != nullptr; peer = FromHandle(GetParent(peer->window_)))
    chain.push_back(peer);
  // Innermost first: each peer whose window no longer holds the pointer is marked outside and its
  // model told once.
  for (NativePeer* peer : chain) {
    if (!peer->pointerInside_ || PointerOver(peer->window_))
      continue;
    peer->pointerInside_ = false;
    peer->model_.HandleMouseLeave();
  }
}

void NativePeer::PaintBuffered() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  RECT client;
  GetClientRect(window_, &client);
  // The bitmap before the context: the context goes first and lets go of it.
  const GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(dc, client.right, client.bottom));
  {
    const MemoryDc buffer(CreateCompatibleDC(dc));
    const SelectedObject target(buffer.get(), bitmap.get());
    Paint(buffer.get(), client);
    BitBlt(dc, 0, 0, client.right, client.bottom, buffer.get(), 0, 0, SRCCOPY);
  }
  EndPaint(window_, &paint);
}

LRESULT NativePeer::Dispatch(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
  LRESULT result = 0;
  handled = true;
  // Every message is offered to the hints first, before any handling.
  context_.RelayToHints(window_, message, wParam, lParam);
  switch (message) {
    case WM_MOUSEMOVE:
      PointerMoved(window_);
      break;
    case WM_MOUSELEAVE:
      PointerMayHaveLeft();
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      const ui::MouseButton button = message == WM_LBUTTONDOWN   ? ui::MouseButton::Left
                                     : message == WM_RBUTTONDOWN ? ui::MouseButton::Right
                                                                 : ui::MouseButton::Middle;
      model_.HandleMouseDown(button, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      // The handler may destroy the window; WM_NCDESTROY then cleared window_.
      if (window_ == nullptr)
        return 0;  // the handler may end the window
      break;
    }
    case WM_NCDESTROY:
      window_ = nullptr;
      // Left unhandled, so the previous procedure finishes the destruction.
      handled = false;
      return 0;
    case WM_GETOBJECT:
      // Only peers with an accessible role answer; others get the default object.
      if (AccessibleRole() != 0 && accessible_.Answer(wParam, lParam, result))
        return result;
      break;
    default:
      break;
  }
  // The derived peer may take any message before the common handling below.
  if (HandleMessage(message, wParam, lParam, result))
    return result;
  switch (message) {
    case WM_SETCURSOR:
      if (model_.Cursor() == ui::Cursor::HandPoint && LOWORD(lParam) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
      if (ForwardToChild(message, wParam, lParam, result))
        return result;
      break;
    // Panes paint themselves; system controls keep their own painting.
    case WM_PAINT:
      if (!pane_)
        break;
      PaintBuffered();
      return 0;
    case WM_PRINTCLIENT:
      if (!pane_)
        break;
      {
        RECT client;
        GetClientRect(window_, &client);
        // Painted straight into the given context without a buffer; PaintBeneath prints panes this
        // way.
        Paint(reinterpret_cast<HDC>(wParam), client);
      }
      return 0;
    case WM_ERASEBKGND:
      // Erasing is skipped for panes; their Paint draws into a buffer instead.
      if (pane_)
        return 1;
      break;
    default:
      break;
  }
  // Anything left reaches the window's previous procedure through HookProc.
  handled = false;
  return 0;
}

AccessibleFacts NativePeer::AccessibleFactsOf(long element) const {
  (void)element;
  AccessibleFacts facts;
  facts.name = Widen(model_.Caption());
  facts.description = Widen(model_.Hint());
  facts.role = AccessibleRole();
  facts.state = WindowState(window_);
  // The user changes no text or picture that the program shows; a button's one action is a
  // press.
  if (facts.role == ROLE_SYSTEM_STATICTEXT || facts.role == ROLE_SYSTEM_GRAPHIC)
    facts.state |= STATE_SYSTEM_READONLY;
  if (facts.role == ROLE_SYSTEM_PUSHBUTTON)
    facts.defaultAction = L"Press";
  return facts;
}

bool NativePeer::AccessibleAct(long element) {
  // Only elements with a default action act; in this base that means push buttons.
  if (AccessibleFactsOf(element).defaultAction.empty())
    return false;
  model_.HandleClick();
  return true;
}

LRESULT CALLBACK NativePeer::HookProc(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept {
  if (NativePeer* self = Hooks().OwnerOf(window)) {
    bool handled = false;
    const LRESULT result = self->Dispatch(message, wParam, lParam, handled);
    if (handled)
      return result;
  }
  // The previous procedure gets the message when no peer owns the window or the peer left it
  // unhandled.
  return Hooks().Pass(window, message, wParam, lParam);
}

LRESULT CALLBACK NativePeer::WatchedProc(HWND window, UINT message, WPARAM wParam,
                                         LPARAM lParam) noexcept {
  // Watched parts are only observed: moves and leaves are noted, and every message still goes on
  // to their own procedure.
  if (NativePeer* owner = WatchHooks().OwnerOf(window)) {
    if (message == WM_MOUSEMOVE)
      owner->PointerMoved(window);
    if (message == WM_MOUSELEAVE)
      owner->PointerMayHaveLeft();
  }
  return WatchHooks().Pass(window, message, wParam, lParam);
}

}  // namespace tamsendor::win32
