// The dialog in which the three BOM lines are changed and saved.
#pragma once

#include "platform/system/user.h"
#include "projecttools/bom/bom_settings.h"

namespace projecttools {

enum FormatDialogId {
  kFormatOk = 1,
  kFormatCancel = 2,
  kFormatLine = 101,
  kFormatLines = 102,
  kFormatDone = 103,
  kFormatSave = 104,
};

// A changed line stays in `settings` however the dialog is left. False when a save failed.
bool RunFormatDialog(BomSettings& settings, platform::User& user);

}  // namespace projecttools
