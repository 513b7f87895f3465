#pragma once

#include <string>

namespace tamsendor::platform {

// What a message box tells, shown by its icon.
enum class MessageKind {
  Information,  // how something went, or advice
  Warning,      // what the user must do or choose before the program can go on
  Error,        // something could not be done
};

// Modal message boxes owned by the main window, titled with the application's title.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A box with an OK button and the icon of its kind.
  virtual void Show(const std::string& text, MessageKind kind) = 0;
  void ShowMessage(const std::string& text) { Show(text, MessageKind::Information); }
  void ShowWarning(const std::string& text) { Show(text, MessageKind::Warning); }
  void ShowError(const std::string& text) { Show(text, MessageKind::Error); }
  // Question box with Yes and No buttons; true for Yes.
  virtual bool ConfirmYesNo(const std::string& question) = 0;
  // The same, where Yes deletes, replaces or discards something: No is the default button, so
  // that a hurried Enter loses nothing, and the icon is a warning's.
  virtual bool ConfirmDestructive(const std::string& question) = 0;
  // Question box with two buttons of the given captions; true for the first. Closing the box
  // is the second.
  virtual bool Choose(const std::string& question, const std::string& first,
                      const std::string& second) = 0;
};

}  // namespace tamsendor::platform
