/*
 * Implements IAccessible for a control through an AccessibleSource. It answers for the control
 * itself (CHILDID_SELF, 0) and for its elements, ids 1 up to the source's element count, reading
 * names, roles, states, places and actions from the facts the source gives. Element checks each id
 * and the connection. TextOf and NumberOf turn a facts field into a BSTR or an integer VARIANT, so
 * most getters are one line. The object counts its own references and deletes itself at zero.
 * While source_ is null, most calls report CO_E_OBJNOTCONNECTED.
 */
#include "platform/win32/controls/accessible_object.h"

#include "platform/win32/controls/oleacc_functions.h"

namespace tamsendor::win32 {

namespace {

bool IsElementId(const VARIANT& child) {
  return child.vt == VT_I4;
}

void SetId(VARIANT& variant, long id) {
  variant.vt = VT_I4;
  variant.lVal = id;
}

}  // namespace

// A visible, enabled window without WS_TABSTOP and without the keyboard focus gives 0.
long WindowState(HWND window) {
  long state = 0;
  if (!IsWindowEnabled(window))
    state |= STATE_SYSTEM_UNAVAILABLE;
  if (!IsWindowVisible(window))
    state |= STATE_SYSTEM_INVISIBLE;
  if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_TABSTOP) != 0)
    state |= STATE_SYSTEM_FOCUSABLE;
  if (GetFocus() == window)
    state |= STATE_SYSTEM_FOCUSED;
  return state;
}

HRESULT AccessibleObject::QueryInterface(REFIID id, void** object) {
  if (object == nullptr)
    return E_POINTER;
  // IAccessible derives from IDispatch and IUnknown, so all three are this same object; each
  // successful query adds a reference the caller must release.
  if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG AccessibleObject::AddRef() {
  return ++references_;
}

// At zero the object deletes itself, so nothing may touch it after the call that drops the last
// reference.
ULONG AccessibleObject::Release() {
  const ULONG left = --references_;
  if (left == 0)
    delete this;
  return left;
}

// No type information is offered, so callers use the IAccessible methods directly rather than
// Invoke.
HRESULT AccessibleObject::GetTypeInfoCount(UINT* count) {
  if (count == nullptr)
    return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo**) {
  return E_NOTIMPL;
}

HRESULT AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return E_NOTIMPL;
}

HRESULT AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                 UINT*) {
  return E_NOTIMPL;
}

// Only VT_I4 ids from 0 to the element count pass: with 3 elements, ids 0 to 3 are accepted, while
// -1 or 4 give E_INVALIDARG. A disconnected object fails here, so callers may use source_ once
// this succeeds.
HRESULT AccessibleObject::Element(const VARIANT& child, long& element) const {
  if (source_ == nullptr)
    return CO_E_OBJNOTCONNECTED;
  if (!IsElementId(child) || child.lVal < 0 || child.lVal > source_->AccessibleElementCount())
    return E_INVALIDARG;
  element = child.lVal;
  return S_OK;
}

// field points to a wstring member of AccessibleFacts, so one body serves name, value, description
// and default action.
HRESULT AccessibleObject::TextOf(const VARIANT& child, std::wstring AccessibleFacts::*field,
                                 BSTR* text) const {
  if (text == nullptr)
    return E_POINTER;
  *text = nullptr;
  long element = 0;
  if (const HRESULT found = Element(child, element); FAILED(found))
    return found;
  const std::wstring value = source_->AccessibleFactsOf(element).*field;
  // An empty text gives S_FALSE with a null BSTR: the element has no such text.
  if (value.empty())
    return S_FALSE;
  *text = AllocatedText(value);
  return *text == nullptr ? E_OUTOFMEMORY : S_OK;
}

HRESULT AccessibleObject::NumberOf(const VARIANT& child, long AccessibleFacts::*field,
                                   VARIANT* number) const {
  if (number == nullptr)
    return E_POINTER;
  MakeEmpty(number);
  long element = 0;
  if (const HRESULT found = Element(child, element); FAILED(found))
    return found;
  // Role and state are both returned as VT_I4.
  SetId(*number, source_->AccessibleFactsOf(element).*field);
  return S_OK;
}

HRESULT AccessibleObject::get_accParent(IDispatch** parent) {
  if (parent == nullptr)
    return E_POINTER;
  *parent = nullptr;
  if (source_ == nullptr)
    return CO_E_OBJNOTCONNECTED;
  return WindowAccessibleObject(source_->AccessibleWindow(), parent);
}

HRESULT AccessibleObject::get_accChildCount(long* count) {
  if (count == nullptr)
    return E_POINTER;
  *count = 0;
  if (source_ == nullptr)
    return CO_E_OBJNOTCONNECTED;
  *count = source_->AccessibleElementCount();
  return S_OK;
}

// The elements are simple ones, without objects of their own: the reader asks this object about
// them by their ids.
HRESULT AccessibleObject::get_accChild(VARIANT child, IDispatch** object) {
  if (object == nullptr)
    return E_POINTER;
  *object = nullptr;
  long element = 0;
  if (const HRESULT found = Element(child, element); FAILED(found))
    return found;
  return S_FALSE;
}

HRESULT AccessibleObject::get_accName(VARIANT child, BSTR* name) {
  return TextOf(child, &AccessibleFacts::name, name);
}

HRESULT AccessibleObject::get_accValue(VARIANT child, BSTR* value) {
  return TextOf(child, &AccessibleFacts::value, value);
}

HRESULT AccessibleObject::get_accDescription(VARIANT child, BSTR* description) {
  return TextOf(child, &AccessibleFacts::description, description);
}

HRESULT AccessibleObject::get_accRole(VARIANT child, VARIANT* role) {
  return NumberOf(child, &AccessibleFacts::role, role);
}

HRESULT AccessibleObject::get_accState(VARIANT child, VARIANT* state) {
  return NumberOf(child, &AccessibleFacts::state, state);
}

HRESULT AccessibleObject::get_accHelp(VARIANT, BSTR* help) {
  if (help == nullptr)
    return E_POINTER;
  *help = nullptr;
  return source_ == nullptr ? CO_E_OBJNOTCONNECTED : S_FALSE;
}

HRESULT AccessibleObject::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
  if (file == nullptr || topic == nullptr)
    return E_POINTER;
  *file = nullptr;
  *topic = 0;
  return source_ == nullptr ? CO_E_OBJNOTCONNECTED : S_FALSE;
}

HRESULT AccessibleObject::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) {
  if (shortcut == nullptr)
    return E_POINTER;
  *shortcut = nullptr;
  return source_ == nullptr ? CO_E_OBJNOTCONNECTED : S_FALSE;
}

HRESULT AccessibleObject::get_accFocus(VARIANT* focus) {
  if (focus == nullptr)
    return E_POINTER;
  MakeEmpty(focus);
  if (source_ == nullptr)
    return CO_E_OBJNOTCONNECTED;
  // Without the keyboard focus, S_FALSE with an empty VARIANT means that neither the control nor
  // any of its elements has it.
  if (GetFocus() != source_->AccessibleWindow())
    return S_FALSE;
  // The element with the focus, or the control itself.
  long focused = CHILDID_SELF;
  // Ids start at 1; if several elements report the focus, the last one wins.
  for (long element = 1; element <= source_->AccessibleElementCount(); ++element)
    if ((source_->AccessibleFactsOf(element).state & STATE_SYSTEM_FOCUSED) != 0)
      focused = element;
  SetId(*focus, focused);
  return S_OK;
}

HRESULT AccessibleObject::get_accSelection(VARIANT* selection) {
  if (selection == nullptr)
    return E_POINTER;
  MakeEmpty(selection);
  return source_ == nullptr ? CO_E_OBJNOTCONNECTED : S_FALSE;
}

HRESULT AccessibleObject::get_accDefaultAction(VARIANT child, BSTR* action) {
  return TextOf(child, &AccessibleFacts::defaultAction, action);
}

// Selection is not offered.
HRESULT AccessibleObject::accSelect(long, VARIANT) {
  return source_ == nullptr ? CO_E_OBJNOTCONNECTED : DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleObject::accLocation(long* left, long* top, long* width, long* height,
                                      VARIANT child) {
  if (left == nullptr || top == nullptr || width == nullptr || height == nullptr)
    return E_POINTER;
  *left = *top = *width = *height = 0;
  long element = 0;
  if (const HRESULT found = Element(child, element); FAILED(found))
    return found;
  const HWND window = source_->AccessibleWindow();
  RECT place{};
  // The control itself uses its client area; an element's place is taken in client coordinates.
  // Both are mapped to the screen, as IAccessible expects.
  if (element == CHILDID_SELF) {
    GetClientRect(window, &place);
  } else {
    place = source_->AccessibleFactsOf(element).place;
  }
  // The RECT is read as two POINTs: a place (10,20)-(50,40) with the client origin at (100,200) on
  // screen gives left 110, top 220, width 40 and height 20.
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&place), 2);
  *left = place.left;
  *top = place.top;
  *width = place.right - place.left;
  *height = place.bottom - place.top;
  return S_OK;
}

// Navigation is not offered.
HRESULT AccessibleObject::accNavigate(long, VARIANT, VARIANT* end) {
  if (end == nullptr)
    return E_POINTER;
  MakeEmpty(end);
  return source_ == nullptr ? CO_E_OBJNOTCONNECTED : DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleObject::accHitTest(long x, long y, VARIANT* child) {
  if (child == nullptr)
    return E_POINTER;
  MakeEmpty(child);
  if (source_ == nullptr)
    return CO_E_OBJNOTCONNECTED;
  const HWND window = source_->AccessibleWindow();
  POINT at{x, y};
  // Hit points arrive in screen coordinates and are made client ones to compare with the places.
  ScreenToClient(window, &at);
  RECT client;
  GetClientRect(window, &client);
  if (!PtInRect(&client, at))
    return S_FALSE;
  long found = CHILDID_SELF;
  // A point in no element's place is the control itself; where places overlap, the highest id
  // wins.
  for (long element = 1; element <= source_->AccessibleElementCount(); ++element) {
    const RECT place = source_->AccessibleFactsOf(element).place;
    if (PtInRect(&place, at))
      found = element;
  }
  SetId(*child, found);
  return S_OK;
}

HRESULT AccessibleObject::accDoDefaultAction(VARIANT child) {
  long element = 0;
  if (const HRESULT found = Element(child, element); FAILED(found))
    return found;
  // The source decides whether an element has an action; if it has none, the result is
  // DISP_E_MEMBERNOTFOUND.
  return source_->AccessibleAct(element) ? S_OK : DISP_E_MEMBERNOTFOUND;
}

// Names and values cannot be set through this object.
HRESULT AccessibleObject::put_accName(VARIANT, BSTR) {
  return E_NOTIMPL;
}

HRESULT AccessibleObject::put_accValue(VARIANT, BSTR) {
  return E_NOTIMPL;
}

}  // namespace tamsendor::win32
