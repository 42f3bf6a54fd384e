// Saving an editing window's object, and the questions before the window closes. A window stays
// modified, and open, unless its object has been written or the user has given it up.
#pragma once

#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {

// Asks for a name when there is none. Says whether the object was written.
bool Save(EditWindowRecord& window);
// The window has no name afterwards when the dialog is cancelled.
bool SaveAs(EditWindowRecord& window);

// Each says whether the window may close: for its close button and the frame, and for File > Close.
bool AskSaveQuestion(EditWindowRecord& window);
bool MayCloseByCommand(EditWindowRecord& window);

}  // namespace objecteditor
