/*
 * Writes what would be a message box or question as a line through the given sink. Every question
 * is answered No (false); ConfirmDestructive is answered as ConfirmYesNo is, and Choose writes its
 * second choice.
 */
#include "unattended/windowless_services.h"

namespace tamsendor::unattended {

void ConsoleDialogs::Show(const std::string& text, platform::MessageKind) {
  write_(text);
}

bool ConsoleDialogs::ConfirmYesNo(const std::string& question) {
  write_(question + " No: nobody is there to answer.");
  return false;
}

bool ConsoleDialogs::ConfirmDestructive(const std::string& question) {
  return ConfirmYesNo(question);
}

bool ConsoleDialogs::Choose(const std::string& question, const std::string&,
                            const std::string& second) {
  write_(question + " " + second + ": nobody is there to answer.");
  return false;
}

}  // namespace tamsendor::unattended
