/*
 * Drags an object with the pointer. The saved position dates from the tool's construction, before
 * any move, so Cancel can restore it.
 */
#include "objecteditor/tools/move_tool.h"

namespace objecteditor {

ToolStatus MoveTool::Begin() {
  Remember<MoveUndoRecord>();
  Lift();
  return EditTool::Begin();
}

void MoveTool::MouseMove(Point point) { follower_.Follow(object_, point); }

ToolStatus MoveTool::LeftButtonUp(Point) { return Accept(); }

void MoveTool::Cancel() { object_.MoveTo(saved_); }

}  // namespace objecteditor
