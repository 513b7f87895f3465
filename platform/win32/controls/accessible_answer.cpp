#include "platform/win32/controls/accessible_answer.h"

#include "platform/win32/controls/oleacc_functions.h"

namespace tamsendor::win32 {

AccessibleAnswer::~AccessibleAnswer() {
  Disconnect();
}

void AccessibleAnswer::Disconnect() {
  if (object_ == nullptr)
    return;
  object_->Disconnect();
  object_->Release();
  object_ = nullptr;
}

bool AccessibleAnswer::Answer(WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // The object's id is a DWORD; on 64 bits, lParam carries it sign-extended or not.
  if (static_cast<LONG>(static_cast<DWORD>(lParam)) != static_cast<LONG>(OBJID_CLIENT))
    return false;
  if (object_ == nullptr)
    object_ = new AccessibleObject(source_);  // the one reference this answer keeps
  result = AccessibleResult(wParam, object_);
  return result != 0;
}

}  // namespace tamsendor::win32
