/*
 * Shows the four numbers of an array copy in edit fields and, once the dialog is confirmed, puts
 * what the fields hold back into the caller's structure.
 */
#include "objecteditor/dialogs/array_copy.h"

#include "objecteditor/dialogs/dialog_parts.h"
#include "platform/system/bytes.h"

namespace objecteditor {
namespace {

using namespace platform;

enum : int {
  kRows = 101,
  kVerticalSpacing,
  kColumns,
  kHorizontalSpacing,
  kVertically = 106,
  kHorizontally,
  kOk,
  kCancel,
};

// The direction means nothing to a drawing, and is not read.
const Item ARRAY_COPY = Column({
    Grid(2, {Label("Number of Rows"), Edit(kRows), Label("Vertical Spacing Between Rows"),
             Edit(kVerticalSpacing), Label("Number of Columns"), Edit(kColumns),
             Label("Horizontal Spacing Between Columns"), Edit(kHorizontalSpacing)}),
    Group("Major Copy Direction",
          {Row({Radio(kHorizontally, "Horizontally"), Radio(kVertically, "Vertically")}),
           Label("for component auto-numbering")}),
    ButtonRow({OkButton(kOk), CancelButton(kCancel)}),
});

// Ending the dialog here supplies the result that RunArrayCopyDialog tests after Run.
void ARRAYCOPYDLGPROC(Dialog& dialog, const Event& event) {
  EndOnOkOrCancel(dialog, event, kOk, kCancel);
}

}  // namespace

bool RunArrayCopyDialog(ArrayCopyParameters& parameters) {
  Dialog dialog(DialogStyle("Array Copy Parameters"), ARRAY_COPY, ARRAYCOPYDLGPROC);
  // The counts lie in signed fields but are shown and read as unsigned, so a stored -25536 appears
  // as 40000. The spacings keep their sign.
  dialog[kRows].SetText(std::to_string(uint16_t(parameters.rows)));
  dialog[kVerticalSpacing].SetText(std::to_string(parameters.vertical_spacing));
  dialog[kColumns].SetText(std::to_string(uint16_t(parameters.columns)));
  dialog[kHorizontalSpacing].SetText(std::to_string(parameters.horizontal_spacing));
  if (dialog.Run() != kConfirmed) return false;
  // All four are replaced together; an empty or unreadable field puts 0 in place of the old value,
  // not the default.
  parameters = {Narrow16(ReadUnsigned(dialog[kRows])), ReadSigned(dialog[kVerticalSpacing]),
                Narrow16(ReadUnsigned(dialog[kColumns])), ReadSigned(dialog[kHorizontalSpacing])};
  return true;
}

}  // namespace objecteditor
