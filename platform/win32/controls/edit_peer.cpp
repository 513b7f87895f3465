/*
 * Ties a ui::Edit model to the system's one-line field in both directions. ReflectOwn writes the
 * model's text, length limit and read-only state into the field. The parent's EN_CHANGE passes the
 * field's text back to the model, except while Reflecting() holds. Losing the focus is reported to
 * the model as well.
 */
#include "platform/win32/controls/edit_peer.h"

#include "platform/win32/controls/window_text.h"
#include "platform/win32/text.h"

namespace tamsendor::win32 {

namespace {

std::string FieldText(HWND field) {
  return Narrow(WindowText(field));
}

}  // namespace

EditPeer::EditPeer(ui::Edit& model, PeerContext& context, HWND parent)
    : NativePeer(model, context), edit_(model) {
  CreateNative(L"EDIT", ES_AUTOHSCROLL | ES_LEFT | WS_BORDER | WS_TABSTOP, 0, parent);
}

void EditPeer::ReflectOwn(ui::Property changed) {
  switch (changed) {
    case ui::Property::Text:
      // Only a different text is written, because writing moves the caret and raises EN_CHANGE
      // again.
      if (FieldText(Handle()) != edit_.Text())
        SetWindowTextW(Handle(), Widen(edit_.Text()).c_str());
      break;
    case ui::Property::MaxLength:
      // 0 asks the system for its largest limit, which is what no limit means here.
      SendMessageW(Handle(), EM_SETLIMITTEXT, edit_.MaxLength(), 0);
      break;
    case ui::Property::ReadOnly:
      SendMessageW(Handle(), EM_SETREADONLY, edit_.ReadOnly(), 0);
      break;
    default:
      break;
  }
}

bool EditPeer::HandleMessage(UINT message, WPARAM, LPARAM, LRESULT&) {
  // Returning false leaves the focus change to the field's own handling.
  if (message == WM_KILLFOCUS)
    edit_.HandleFocusLeft();
  return false;
}

bool EditPeer::HandleFromParent(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC) {
    result = reinterpret_cast<LRESULT>(ColorText(reinterpret_cast<HDC>(wParam), Handle(),
                                                 edit_.BackgroundColor().value_or(ui::kWhite)));
    return true;
  }
  // A change seen while Reflecting() holds is not handed to the model as typing.
  if (message != WM_COMMAND || HIWORD(wParam) != EN_CHANGE || Reflecting())
    return false;
  edit_.HandleTyped(FieldText(Handle()));
  result = 0;
  return true;
}

// The field has no caption of its own: its text is its value.
AccessibleFacts EditPeer::AccessibleFactsOf(long element) const {
  AccessibleFacts facts = NativePeer::AccessibleFactsOf(element);
  facts.value = Widen(edit_.Text());
  if (edit_.ReadOnly())
    facts.state |= STATE_SYSTEM_READONLY;
  return facts;
}

}  // namespace tamsendor::win32
