// Draws a point with each click.
#pragma once

#include "objecteditor/tools/draw_tool.h"

namespace objecteditor {

class PointTool : public DrawTool {
 public:
  using DrawTool::DrawTool;

  ToolStatus Begin() override;
  ToolStatus Accept() override;
  ToolStatus LeftButtonUp(Point point) override;
};

}  // namespace objecteditor
