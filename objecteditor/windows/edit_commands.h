// The commands of an editing window.
#pragma once

#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {

// All but Close, which ends the window itself. A command that it does not know does nothing.
void EditWindowCommand(EditWindowRecord& window, int id);

}  // namespace objecteditor
