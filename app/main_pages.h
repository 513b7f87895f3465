#pragma once

#include "ui/group_bar.h"
#include "ui/page_control.h"
#include "ui/panel.h"

namespace tamsendor::app {

// The page area of the main window: hidden until a "Benchmark" item of the group bar shows one
// of its four pages; "About..." hides it again so the picture beneath shows. The item of the
// page in view stays marked in the group bar. While the progress panel covers the page area, the
// page stays hidden (its top edge showed above the panel) and shows again when the panel goes.
class MainPages {
 public:
  MainPages(ui::PageControl& PageControl, ui::BarGroup& RzGroup1, ui::Panel& ProgressPanel)
      : PageControl_(PageControl), RzGroup1_(RzGroup1), ProgressPanel_(ProgressPanel) {}

  void RzGroup1Items0Click() { Show(0); }
  void RzGroup1Items1Click() { Show(1); }
  void RzGroup1Items2Click() { Show(2); }
  void RzGroup1Items3Click() { Show(3); }
  void RzGroup3Items4Click() {
    PageControl_.SetVisible(false);
    RzGroup1_.SetMarkedItem(std::nullopt);
  }

  // After the progress panel showed or went.
  void FollowProgressPanel() {
    PageControl_.SetVisible(RzGroup1_.MarkedItem().has_value() && !ProgressPanel_.Visible());
  }

 private:
  void Show(int page) {
    RzGroup1_.SetMarkedItem(static_cast<std::size_t>(page));
    FollowProgressPanel();
    PageControl_.SetActivePageIndex(page);
  }

  ui::PageControl& PageControl_;
  ui::BarGroup& RzGroup1_;
  ui::Panel& ProgressPanel_;
};

}  // namespace tamsendor::app
