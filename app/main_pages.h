#pragma once

#include "ui/group_bar.h"
#include "ui/page_control.h"

namespace tamsendor::app {

// The page area of the main window: hidden until a "Benchmark" item of the group bar shows one
// of its four pages; "About..." hides it again so the picture beneath shows. The item of the
// page in view stays marked in the group bar.
class MainPages {
 public:
  MainPages(ui::PageControl& PageControl, ui::BarGroup& RzGroup1)
      : PageControl_(PageControl), RzGroup1_(RzGroup1) {}

  void RzGroup1Items0Click() { Show(0); }
  void RzGroup1Items1Click() { Show(1); }
  void RzGroup1Items2Click() { Show(2); }
  void RzGroup1Items3Click() { Show(3); }
  void RzGroup3Items4Click() {
    PageControl_.SetVisible(false);
    RzGroup1_.SetMarkedItem(std::nullopt);
  }

 private:
  void Show(int page) {
    PageControl_.SetVisible(true);
    PageControl_.SetActivePageIndex(page);
    RzGroup1_.SetMarkedItem(static_cast<std::size_t>(page));
  }

  ui::PageControl& PageControl_;
  ui::BarGroup& RzGroup1_;
};

}  // namespace tamsendor::app
