// The commands at the foot of the Graphics menu, which set the DrawingAttributes.
#pragma once

#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {

// False for any other command.
bool AttributeCommand(EditWindowRecord& window, int id);

// Checks the items that were last chosen in this window.
void CheckAttributeItems(EditWindowRecord& window);

// Offers the text styles and justifications in the middle of the frame, with those last chosen in
// this window checked.
void ChooseTextSettings(EditWindowRecord& window);

}  // namespace objecteditor
