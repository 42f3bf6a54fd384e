/*
 * Shows the names of one or more kinds of library object and reports whether the user picked one,
 * asked for a new one or cancelled. A NameListDialog describes each variant: its control ids, its
 * buttons and the kinds to list. RunNameList builds the controls from it, fills the list and runs
 * the dialog, while NAMELISTDLGPROC ends it with a NameChoice kind as the result.
 */
#include "objecteditor/dialogs/name_list.h"

#include "objecteditor/dialogs/dialog_parts.h"
#include "platform/desktop/application.h"
#include "platform/system/text.h"

namespace objecteditor {
namespace {

using namespace platform;

Item ContentOf(const NameListDialog& list) {
  std::vector<Item> buttons{OkButton(list.ok_id), CancelButton(list.cancel_id), Stretch()};
  if (list.new_id != 0) {
    // Cancel is still at index 1 here, and the insertion below moves it to 2. Its flags are
    // replaced because the right click now belongs to the new button.
    buttons[1].flags = kOnEscape;
    buttons.insert(buttons.begin() + 1, Button(list.new_id, list.new_text, kOnRightClick));
  }
  return Row({EditAboveList(list.list_id).AtLeast({280, 320}), Column(buttons)});
}

bool FillChoice(Control& control, const NameListDialog& list, LibraryAccess& library) {
  const BusyCursor hourglass;
  std::vector<std::string> rows;
  for (const LibraryObjectKind kind : list.kinds) {
    auto names = library.CollectIndexNames(kind);
    // One kind that cannot be read gives up the whole list. The control has not been touched by
    // then, as its rows are set only after the last kind.
    if (!names) return false;
    for (std::string& name : *names) {
      rows.push_back(list.in_capitals ? ToUpper(name) : std::move(name));
    }
  }
  control.SetRows(std::move(rows));
  return true;
}

void NAMELISTDLGPROC(const NameListDialog& list, Dialog& dialog, const Event& event) {
  const auto* command = std::get_if<Command>(&event);
  if (!command) return;
  // A double click counts as OK whichever control id it carries.
  if (command->id == list.ok_id || command->cause == Command::kDoubleClicked) {
    dialog.End(NameChoice::kExisting);
  }
  if (command->id == list.new_id) dialog.End(NameChoice::kNew);
  if (command->id == list.cancel_id) dialog.End(NameChoice::kNone);
}

}  // namespace

const NameListDialog PICK_SYMBOL = {.title = "KALVERx Symbols List",
                                    .list_id = 801,
                                    .ok_id = 802,
                                    .cancel_id = 804,
                                    .kinds = {LibraryObjectKind::SYMBOL}};

const NameListDialog SYMBOL_LIST = {.title = "KALVERx Symbols List",
                                    .list_id = 801,
                                    .ok_id = 802,
                                    .cancel_id = 804,
                                    .new_id = 803,
                                    .new_text = "New Symbol",
                                    .kinds = {LibraryObjectKind::SYMBOL}};

const NameListDialog TEMPLATE_LIST = {.title = "KALVERx Template List",
                                      .list_id = 103,
                                      .ok_id = 101,
                                      .cancel_id = 104,
                                      .new_id = 102,
                                      .new_text = "New Template",
                                      .kinds = {LibraryObjectKind::TEMPLATE},
                                      .in_capitals = true};

const NameListDialog COMPONENT_LIST = {
    .title = "KALVERx Component List",
    .list_id = 103,
    .ok_id = 101,
    .cancel_id = 104,
    .new_id = 102,
    .new_text = "New Component",
    .kinds = {LibraryObjectKind::COMPONENT, LibraryObjectKind::MULTIPLE},
    .in_capitals = true};

NameChoice RunNameList(const NameListDialog& list, LibraryAccess& library, size_t& row) {
  Dialog dialog(DialogStyle(list.title), ContentOf(list),
                std::bind_front(NAMELISTDLGPROC, std::cref(list)));
  Control& names = dialog[list.list_id];
  // Without names the dialog is never run, and the caller gets the default choice, kNone, just as
  // after Cancel.
  if (!FillChoice(names, list, library)) return {};
  names.Select(row);
  NameChoice choice{NameChoice::Kind(dialog.Run())};
  if (choice.kind != NameChoice::kExisting) return choice;

  // Reached only for an existing object, so `row` keeps its value after Cancel or New. With no
  // selection the row passed in stands, and it may lie past the end of the list, hence the check
  // below.
  row = names.Selection().value_or(row);
  if (row < names.Rows().size()) {
    std::string_view text = names.Rows()[row];
    choice.name = TakeWord(text);
  }
  return choice;
}

}  // namespace objecteditor
