// Draws rectangles: press at one corner, drag, and release at the opposite one.
#pragma once

#include "objecteditor/tools/draw_tool.h"

namespace objecteditor {

class RectangleTool : public DrawTool {
 public:
  using DrawTool::DrawTool;

  ToolStatus Begin() override;
  ToolStatus Accept() override;
  void MouseMove(Point point) override;
  ToolStatus LeftButtonDown(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;
  void DrawFeedback(EditView& view) const override;

 protected:
  std::optional<Point> first_;
  Point second_;
};

using FilledRectangleTool = Filled<RectangleTool>;

// Sets the box of a template, once and for good.
class BoundingBoxTool : public RectangleTool {
 public:
  using RectangleTool::RectangleTool;

  ToolStatus Accept() override;
};

}  // namespace objecteditor
