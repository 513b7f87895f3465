/*
 * Records once per benchmark which table rows and custom size are chosen, then launches one member
 * at a time through Steam with the shared engine fragments and demo name; a launch that cannot
 * start is reported through OnLaunchFailed.
 */
#include "bench/resolution_launcher.h"

#include <string>

namespace tamsendor::bench {

void ResolutionLauncher::ChooseResolutions() {
  for (int row = 0; row < core::kResolutionRows; ++row) {
    // Rows past the list's item count count as unticked.
    const bool ticked = static_cast<std::size_t>(row) < c_.res.ItemCount() &&
                        c_.res.ItemChecked(static_cast<std::size_t>(row));
    chosen_[static_cast<std::size_t>(row)] =
        ticked ? std::optional(core::ResolutionOfRow(row)) : std::nullopt;
  }
  chosen_[kCustomMember] = c_.cusresbox.Checked()
                               ? core::CustomResolutionOf(c_.CusWidth.Text(), c_.CusHeight.Text())
                               : std::nullopt;
  // Set only when the box is ticked but no size came out, so an unusable custom size can be told
  // from an unticked box.
  customSizeMissing_ = c_.cusresbox.Checked() && !chosen_[kCustomMember];
}

bool ResolutionLauncher::IsChosen(int member) const {
  return member >= 0 && member <= kCustomMember &&
         chosen_[static_cast<std::size_t>(member)].has_value();
}

int ResolutionLauncher::ChosenCount() const {
  int count = 0;
  for (int member = 0; member <= kCustomMember; ++member)
    count += IsChosen(member) ? 1 : 0;
  return count;
}

int ResolutionLauncher::MemberOfTag(std::string_view tag) {
  if (tag == core::CustomResolution::Tag)
    return kCustomMember;
  return core::RowOfTag(tag).value_or(-1);
}

void ResolutionLauncher::TakeLaunchChoices(const LaunchChoices& choices, std::string demoName) {
  BuildLaunchFragments(choices, fragments_);
  demoName_ = std::move(demoName);
}

const core::Resolution* ResolutionLauncher::LaunchResolution(int member) {
  // A row that is not ticked hands over along the table; the custom member ends the chain.
  while (member < kCustomMember && !IsChosen(member))
    ++member;
  // Starting at member 3 with rows 3 to 8 unticked and no custom size, the loop stops at
  // kCustomMember, which is not chosen, so nothing launches and nullptr is returned.
  if (!IsChosen(member))
    return nullptr;
  const core::Resolution& resolution = *chosen_[static_cast<std::size_t>(member)];
  Launch(resolution);
  return &resolution;
}

std::string ResolutionLauncher::SteamProgram() const {
  return folders_.SteamFolder + "steam.exe";
}

std::string ResolutionLauncher::UnquotedLaunchLine(const core::Resolution& resolution) const {
  return BuildLaunchLine(folders_.SteamFolder, std::to_string(resolution.Width),
                         std::to_string(resolution.Height), fragments_, demoName_);
}

std::string ResolutionLauncher::LaunchLineOf(const core::Resolution& resolution) const {
  return core::CommandLineToStart(UnquotedLaunchLine(resolution), SteamProgram());
}

std::vector<core::Resolution> ResolutionLauncher::ChosenResolutions() const {
  std::vector<core::Resolution> chosen;
  for (const std::optional<core::Resolution>& member : chosen_) {
    if (member)
      chosen.push_back(*member);
  }
  return chosen;
}

void ResolutionLauncher::Launch(const core::Resolution& resolution) {
  c_.Label21.SetCaption(resolution.ProgressCaption);
  c_.MainWindow.Repaint();  // the caption shows before the game takes the screen
  // Kept before the run, so LaunchLine also shows a line that failed to start.
  LaunchLine_ = UnquotedLaunchLine(resolution);
  cp_.CurrentDirectory = folders_.SteamFolder;
  cp_.CommandLine = LaunchLine_;
  cp_.Program = SteamProgram();
  try {
    cp_.Run();
  } catch (const platform::OsError&) {
    c_.StatusInfo.SetCaption(resolution.ErrorText);
    if (OnLaunchFailed)
      OnLaunchFailed(resolution);
  }
}

}  // namespace tamsendor::bench
