/*
 * Tells the symbol's name at the press and ends at once through Accept. Begin leaves out
 * EditTool::Begin, and no undo record is made here, as the object isn't changed.
 */
#include "objecteditor/tools/symbol_instance_edit_tool.h"

#include "objecteditor/model/symbol_instance.h"
#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {

ToolStatus SymbolInstanceEditTool::Begin() { return ToolStatus::kRunning; }

ToolStatus SymbolInstanceEditTool::LeftButtonDown(Point) {
  const std::string& name = static_cast<const SYMBOL_INSTANCE&>(object_).Symbol().name;
  window_.library.User().Tell({name, platform::Icon::Information, "Symbol Name"});
  return Accept();
}

}  // namespace objecteditor
