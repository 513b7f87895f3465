#pragma once

#include <windows.h>

#include <memory>

#include "platform/win32/controls/artwork.h"
#include "platform/win32/controls/peer_context.h"
#include "platform/win32/controls/peer_set.h"
#include "ui/control_set.h"
#include "ui/form.h"

namespace tamsendor::win32 {

// The top-level window of a form and the real controls of its layout. The main window ends the
// message loop when it closes; any other window only hides.
class FormWindow : public ui::FormPeer {
 public:
  enum class Role { Main, Secondary };
  static constexpr wchar_t kClassName[] = L"TamsendorForm";

  FormWindow(ui::Form& form, ui::ControlSet& controls, const Artwork& artwork, Role role,
             HWND owner = nullptr);
  ~FormWindow() override;
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  // The window; made now if it is a secondary window that has not shown yet.
  HWND Handle();
  // The window's controls and what they share; made now if the window has not shown yet.
  PeerSet& Peers();
  PeerContext& Context();

  void Reflect(ui::Property changed) override;
  void RepaintNow() override;
  void BeginMouseMove() override;
  void Closed() override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept;
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
  RECT OuterRect() const;
  // The window has moved to a screen of another DPI (WM_DPICHANGED), its outer rectangle there
  // suggested by the system.
  void ChangeDpi(int dpi, const RECT& suggested);
  void MoveFocus(WPARAM wParam, LPARAM lParam);
  // Where the form's Position puts it: over `owner` or in the middle of the desktop.
  void Place(HWND owner);
  // A window manager may place a window by its own rule when it first shows it; once, the window
  // goes back where the program put it.
  void KeepPlacementOnShow(const WINDOWPOS& changed);
  void StopAwaitingManager();
  void MakeWindow();
  void MakeControls();

  ui::Form& form_;
  ui::ControlSet& controls_;
  const Artwork& artwork_;
  Role role_;
  HWND owner_;
  HWND window_ = nullptr;         // made when first needed (see MakeWindow)
  bool awaitingManager_ = false;  // shown, and not yet moved by the window manager or the user
  HWND lastFocus_ = nullptr;      // the control with the focus when the window was last left
  int dpi_;                       // of the screen the window is on
  std::unique_ptr<PeerContext> context_;
  std::unique_ptr<PeerSet> peers_;
};

}  // namespace tamsendor::win32
