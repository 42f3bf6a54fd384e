// Which tool each command of the Graphics menu starts, and which each edit mode makes.
#pragma once

#include "objecteditor/tools/tool.h"
#include "platform/desktop/menu.h"

namespace objecteditor {

// Starts a draw tool or chooses an edit mode. False for any other command.
bool ToolCommand(EditWindowRecord& window, int id);

// Null for an object that the mode can do nothing with.
std::unique_ptr<Tool> CreateEditTool(EditWindowRecord& window, int mode, GEOMETRY& object);
std::string_view EditModeName(int mode);
// Leaves `mode` the only one checked.
void CheckEditModeItems(platform::Menu& menu, int mode);

}  // namespace objecteditor
