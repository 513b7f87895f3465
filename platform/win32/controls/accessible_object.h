#pragma once

#include <windows.h>
#include <oleacc.h>

#include <string>

namespace tamsendor::win32 {

// What a screen reader is told about a control (element 0) or one of the simple elements it
// paints inside its window (1, 2, ...).
struct AccessibleFacts {
  std::wstring name;
  long role = ROLE_SYSTEM_CLIENT;
  long state = 0;
  // What the control does when acted on ("Press", "Check"...); empty when it does nothing.
  std::wstring defaultAction;
  std::wstring value;
  std::wstring description;
  // Elements only: where the element lies, in the window's client pixels.
  RECT place{};
};

// The states every window shows alike: disabled, hidden, focused, reached by the keyboard.
long WindowState(HWND window);

// A control that describes itself to screen readers. It lives on the user interface thread, as
// do the calls that reach it.
class AccessibleSource {
 public:
  virtual HWND AccessibleWindow() const = 0;
  virtual long AccessibleElementCount() const { return 0; }
  // element: 0 for the control, 1..AccessibleElementCount() for its elements.
  virtual AccessibleFacts AccessibleFactsOf(long element) const = 0;
  // Does the element's default action; false when it has none.
  virtual bool AccessibleAct(long element) {
    (void)element;
    return false;
  }

 protected:
  ~AccessibleSource() = default;
};

// The control's IAccessible, handed to screen readers through WM_GETOBJECT. A reader may hold it
// after the control is gone: the control disconnects it first, and every call then fails with
// CO_E_OBJNOTCONNECTED instead of reaching a destroyed control.
class AccessibleObject final : public IAccessible {
 public:
  explicit AccessibleObject(AccessibleSource& source) : source_(&source) {}
  AccessibleObject(const AccessibleObject&) = delete;
  AccessibleObject& operator=(const AccessibleObject&) = delete;

  void Disconnect() { source_ = nullptr; }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  // IDispatch: screen readers call the IAccessible methods directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override;
  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

 private:
  ~AccessibleObject() = default;
  // The element a VARIANT names, or an error: not connected, or no such element.
  HRESULT Element(const VARIANT& child, long& element) const;
  // A text of the element's facts as a BSTR; S_FALSE with nullptr when it is empty.
  HRESULT TextOf(const VARIANT& child, std::wstring AccessibleFacts::*field, BSTR* text) const;
  // A number of the element's facts (its role, its state) as a VT_I4.
  HRESULT NumberOf(const VARIANT& child, long AccessibleFacts::*field, VARIANT* number) const;

  ULONG references_ = 1;
  AccessibleSource* source_;
};

}  // namespace tamsendor::win32
