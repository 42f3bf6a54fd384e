/*
 * Asks for the name under which an object is saved. SAVEASDLGPROC checks the name on OK and keeps
 * the dialog open with a message while FaultOf finds something wrong. The check and the result
 * both go through TypedName, so the name returned is the trimmed one that was checked.
 */
#include "objecteditor/dialogs/save_as.h"

#include "libstore/graphic_item.h"
#include "objecteditor/dialogs/dialog_parts.h"
#include "platform/system/text.h"

namespace objecteditor {
namespace {

using namespace platform;

enum : int { kOk = 100, kCancel, kName };

const Item SAVE_AS = Column({Label("Object Name"), Edit(kName).Limit(63).AtLeast({300, 0}),
                             ButtonRow({OkButton(kOk), CancelButton(kCancel)})});

std::string TypedName(const Dialog& dialog) { return std::string(Trim(dialog[kName].Text())); }

// Null for a good name.
const char* FaultOf(std::string_view name) {
  if (name.size() > libstore::kMaxNameLength) return "A name can have at most 31 characters.";
  if (name.find_first_of(kBlanks) != name.npos) return "A name cannot contain a blank.";
  if (name.starts_with('?')) return "A name cannot begin with \"?\".";
  return nullptr;
}

void SAVEASDLGPROC(Dialog& dialog, const Event& event) {
  if (const char* fault = ClickedButton(event) == kOk ? FaultOf(TypedName(dialog)) : nullptr) {
    DesktopUser().Tell({fault, Icon::Information, "Please Note:"});
    dialog[kName].Focus();
    return;
  }
  EndOnOkOrCancel(dialog, event, kOk, kCancel);
}

}  // namespace

std::string RunSaveAsDialog(const std::string& current_name) {
  Dialog dialog(DialogStyle("Save As ..."), SAVE_AS, SAVEASDLGPROC);
  dialog[kName].SetText(current_name);
  return dialog.Run() == kConfirmed ? TypedName(dialog) : "";
}

}  // namespace objecteditor
