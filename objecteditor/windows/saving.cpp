/*
 * Funnels both save commands and both closing questions into SaveUnder, the one place where a
 * drawing is written and the modified mark cleared. The questions give true when nothing has
 * changed, when the drawing was written or when the user declined to save. A save that fails or is
 * cancelled comes back as false and keeps the window open.
 */
#include "objecteditor/windows/saving.h"

#include "objecteditor/dialogs/save_as.h"
#include "objecteditor/library/stored_drawing.h"
#include "platform/system/format.h"

namespace objecteditor {
namespace {

bool SaveUnder(EditWindowRecord& window, const std::string& name) {
  const bool is_template = window.drawing.template_parts.has_value();
  if (!(is_template ? SaveTemplate : SaveSymbol)(window.library, window.drawing, name))
    return false;
  // Reached only after the library has taken the drawing, so a failed write leaves the old name,
  // title and mark.
  window.name = name;
  window.window.SetTitle(name);
  window.modified = false;
  if (!is_template) window.frame.TellOfSavedSymbol(name);
  return true;
}

platform::Message Question(const char* pattern, const EditWindowRecord& window,
                           const std::string& without_name) {
  return {platform::Format(pattern, window.name.empty() ? without_name : window.name),
          platform::Icon::Question, "Please Note:"};
}

}  // namespace

bool Save(EditWindowRecord& window) {
  return window.name.empty() ? SaveAs(window) : SaveUnder(window, window.name);
}

bool SaveAs(EditWindowRecord& window) {
  const std::string name = RunSaveAsDialog(window.name);
  if (!name.empty()) return SaveUnder(window, name);
  // The title stays, and AskSaveQuestion still shows it in place of the name.
  window.name.clear();
  return false;
}

bool AskSaveQuestion(EditWindowRecord& window) {
  if (!window.modified) return true;
  const platform::Answer answer =
      window.library.User().Ask(Question("Do You Want to Save %s?", window, window.window.Title()));
  // An answer other than Yes or No gives false, so the window stays.
  return answer == platform::Answer::Yes ? Save(window) : answer == platform::Answer::No;
}

bool MayCloseByCommand(EditWindowRecord& window) {
  const bool wants_saving =
      window.modified &&
      window.library.User().Confirm(Question("Do You Want To Save %s?", window, "Untitled Object"));
  return !wants_saving || Save(window);
}

}  // namespace objecteditor
