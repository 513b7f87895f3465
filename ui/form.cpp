#include "ui/form.h"

#include <utility>

namespace tamsendor::ui {

void Form::AttachFormPeer(FormPeer* peer) {
  formPeer_ = peer;
  AttachPeer(peer);
}

void Form::Repaint() {
  if (formPeer_ != nullptr)
    formPeer_->RepaintNow();
}

void Form::BeginMouseMove() {
  if (formPeer_ != nullptr)
    formPeer_->BeginMouseMove();
}

void Form::ShowModal(Form& owner) {
  if (Visible())
    return;
  modalOwner_ = &owner;
  owner.SetEnabled(false);
  Show();
}

bool Form::Close() {
  // A request that comes while the close asks or tells the user something (a second WM_CLOSE
  // that the message box's loop hands on, say) belongs to the close in progress: answered again,
  // the user would see every message twice. The end of the session is let through: the process
  // may be gone before the first close's answer comes.
  if (closing_ && !sessionEnding_)
    return false;
  closing_ = true;
  bool canClose = true;
  if (OnCloseQuery)
    OnCloseQuery(canClose);
  closing_ = false;
  if (!canClose)
    return false;
  if (OnClose)
    OnClose();
  // The owner first: a window that hides hands the activation to its owner, and a disabled owner
  // would let it go to another program.
  if (modalOwner_ != nullptr)
    std::exchange(modalOwner_, nullptr)->SetEnabled(true);
  SetVisible(false);
  if (formPeer_ != nullptr)
    formPeer_->Closed();
  return true;
}

void Form::HandleActivated(bool active) {
  if (active == active_ || (active && !Visible()))
    return;
  active_ = active;
  const auto& handler = active ? OnActivate : OnDeactivate;
  if (handler)
    handler();
}

void Form::ActivityChanged() {
  const bool becameVisible = Visible() && !shown_;
  shown_ = Visible();
  if (!Visible())
    HandleActivated(false);
  if (becameVisible && OnShow)
    OnShow();
}

}  // namespace tamsendor::ui
