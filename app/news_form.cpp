#include "app/news_form.h"

namespace tamsendor::app {

namespace {

// Light text on the window's black.
constexpr ui::Color kNewsText{224, 224, 224};

}  // namespace

ui::Layout NewsFormLayout() {
  using ui::Kind;
  using ui::LayoutRow;
  return {LayoutRow("WebBrowser", Kind::RichText).At(0, 0, 520, 500)};
}

TForm5::TForm5(ui::Form& mainWindow, const news::NewsPage::Services& services,
               std::string newsAddress)
    : LaidOutForm("TForm5", NewsFormLayout(), services.timers),
      timers_(services.timers),
      news_(services, WebBrowser(), std::move(newsAddress)) {
  ui::Form& form = Form();
  form.SetCaption("Pelloquin NEWS");
  form.SetBounds({0, 0, 520, 500});
  form.SetBorderStyle(ui::BorderStyle::Single);
  form.SetStaysOnTop(true);
  form.SetPosition(ui::FormPosition::DesktopCenter);
  form.SetBackgroundColor(ui::kBlack);
  WebBrowser().SetBackgroundColor(ui::kBlack);
  WebBrowser().SetFontColor(kNewsText);
  WebBrowser().SetFontSize(10);
  // Once the main window is on the screen and painted: made and shown in the same moment, the
  // news window (its rich text control, the online check, the page request) held the main
  // window back from the screen.
  mainWindow.OnShow = [this] { timers_.After(0, [this] { MainFormShow(); }); };
  // Escape closes it, as it closes a dialog box; closing only hides it.
  form.OnCancel = [&form] { form.Close(); };
}

void TForm5::MainFormShow() {
  news_.CheckOnline();
  if (news_.IsOnline())
    news_.Navigate();
  else
    news_.ShowOffline();
  Form().Show();
}

}  // namespace tamsendor::app
