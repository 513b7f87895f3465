#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/folders.h"
#include "bench/launch_line.h"
#include "core/process_runner.h"
#include "core/resolution.h"
#include "core/resolution_table.h"
#include "ui/check_box.h"
#include "ui/check_group.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"

namespace tamsendor::bench {

// The controls a launch reads and writes.
struct LaunchControls {
  ui::Form& MainWindow;
  ui::CheckGroup& res;
  ui::CheckBox& cusresbox;
  ui::Edit& CusWidth;
  ui::Edit& CusHeight;
  ui::Label& Label21;
  ui::Label& StatusInfo;
};

// `LaunchResolution`: one member per table row plus the custom member, driven by the table. A
// member whose row was not ticked hands over to the next row's; the member after row 8 is the
// custom one. The choices are taken once, when the benchmark starts (ChooseResolutions). A
// started launch reports its end to `cp`'s OnTerminate.
class ResolutionLauncher {
 public:
  static constexpr int kCustomMember = core::kResolutionRows;  // the member after row 8

  ResolutionLauncher(const LaunchControls& controls, const core::Folders& folders,
                     core::ProcessRunner& cp)
      : c_(controls), folders_(folders), cp_(cp) {}

  // What every launch of this benchmark passes the game: the engine options and the demo.
  void TakeLaunchChoices(const LaunchChoices& choices, std::string demoName);
  // The benchmark's resolutions, as the rows and the custom size are chosen now; a custom size
  // that is not two pixel counts is not chosen (it would put its text into the command line).
  void ChooseResolutions();
  // The member for `member` (0-8 for the rows, kCustomMember for the custom size). Returns the
  // resolution launched (also when the launch could not start), or nullptr when no member
  // launched.
  const core::Resolution* LaunchResolution(int member);

  // Whether a member would launch rather than hand over or do nothing.
  bool IsChosen(int member) const;
  // "Custom resolution:" was ticked, but its texts are no size: the custom member is not chosen.
  bool CustomSizeMissing() const { return customSizeMissing_; }
  int ChosenCount() const;
  // The member the same resolution runs again with, for a tag of the table; -1 for an unknown
  // tag.
  static int MemberOfTag(std::string_view tag);

  // The command line that launches `resolution` with the launch choices taken last, as the
  // system is given it.
  std::string LaunchLineOf(const core::Resolution& resolution) const;
  // The chosen resolutions in the order they run.
  std::vector<core::Resolution> ChosenResolutions() const;

  // The last launch command line built.
  const std::string& LaunchLine() const { return LaunchLine_; }

  // A launch that could not start ends the benchmark as a stopped one: the status keeps the
  // error, and whoever changed the game for the benchmark puts it back here.
  std::function<void(const core::Resolution& resolution)> OnLaunchFailed;

 private:
  void Launch(const core::Resolution& resolution);
  std::string SteamProgram() const;
  // The launch line as the runner is given it: the runner quotes the program's path.
  std::string UnquotedLaunchLine(const core::Resolution& resolution) const;

  LaunchControls c_;
  std::array<std::optional<core::Resolution>, kCustomMember + 1> chosen_;
  bool customSizeMissing_ = false;
  LaunchFragments fragments_;
  std::string demoName_;  // the name given after "+timedemoquit"
  std::string LaunchLine_;
  const core::Folders& folders_;
  core::ProcessRunner& cp_;
};

}  // namespace tamsendor::bench
