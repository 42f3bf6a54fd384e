// Draws triangles: press at one corner, drag to the second, release, and click at the third.
#pragma once

#include "objecteditor/tools/draw_tool.h"

namespace objecteditor {

class TriangleTool : public DrawTool {
 public:
  using DrawTool::DrawTool;

  ToolStatus Begin() override;
  ToolStatus Accept() override;
  void MouseMove(Point point) override;
  ToolStatus LeftButtonDown(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;
  void DrawFeedback(EditView& view) const override;

 private:
  std::vector<Point> corners_;  // the last one follows the pointer
};

using FilledTriangleTool = Filled<TriangleTool>;

}  // namespace objecteditor
