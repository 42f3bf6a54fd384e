/*
 * Stores a point where the button is released, in the colour of the current pen. Enter alone makes
 * nothing.
 */
#include "objecteditor/tools/point_tool.h"

#include "objecteditor/model/shapes.h"
#include "objecteditor/resources/status_texts.h"

namespace objecteditor {

ToolStatus PointTool::Begin() {
  ShowPrompt(prompt::kPoint);
  return ToolStatus::kRunning;
}

ToolStatus PointTool::Accept() { return ToolStatus::kRunning; }

ToolStatus PointTool::LeftButtonUp(Point point) {
  return Finish(std::make_unique<POINT>(point, CurrentPen().color));
}

}  // namespace objecteditor
