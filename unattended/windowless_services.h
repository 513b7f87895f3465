#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "platform/document_opener.h"
#include "platform/file_dialogs.h"
#include "platform/taskbar_progress.h"
#include "platform/window_placement.h"

namespace tamsendor::unattended {

// Where a program without a window writes its lines (UTF-8, one line or more, without the last
// line break).
using LineSink = std::function<void(const std::string& line)>;

// What the program would show in a message box is written as a line; nobody is there to answer
// a question, so each is written with its answer: No. No question the program asks on its way
// to a benchmark deletes or replaces something of the user's on a Yes it did not get, and one
// that starts something (Steam) is for a person to answer.
class ConsoleDialogs : public platform::Dialogs {
 public:
  explicit ConsoleDialogs(LineSink write) : write_(std::move(write)) {}
  void Show(const std::string& text, platform::MessageKind kind) override;
  bool ConfirmYesNo(const std::string& question) override;
  bool ConfirmDestructive(const std::string& question) override;
  bool Choose(const std::string& question, const std::string& first,
              const std::string& second) override;

 private:
  LineSink write_;
};

// No file dialog can be answered: each is cancelled.
class NoFileDialogs : public platform::FileDialogs {
 public:
  std::optional<std::string> OpenFile(const std::string&, const std::string&,
                                      const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> SaveFile(const std::string&, const std::string&,
                                      const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> PickFolder(const std::string&, const std::string&) override {
    return std::nullopt;
  }
};

// The report is not opened in a browser: its path is printed instead.
class ReportNotOpened : public platform::DocumentOpener {
 public:
  platform::FileResult Open(const std::string&) override { return platform::FileResult::Success(); }
};

// No window to place, no taskbar button to show progress on.
class NoWindowPlacement : public platform::WindowPlacement {
 public:
  platform::WindowBounds NormalBounds() const override { return {}; }
  void SetBounds(const platform::WindowBounds&) override {}
};
class NoTaskbarProgress : public platform::TaskbarProgress {
 public:
  void ShowBusy() override {}
  void ShowProgress(int, int) override {}
  void Clear() override {}
};

}  // namespace tamsendor::unattended
