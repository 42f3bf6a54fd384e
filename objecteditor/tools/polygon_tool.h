// Draws polygons of up to eight corners, plain or filled.
#pragma once

#include "objecteditor/tools/draw_tool.h"

namespace objecteditor {

// A click for each corner, ended by Enter or by the eighth.
class PolygonTool : public DrawTool {
 public:
  using DrawTool::DrawTool;

  ToolStatus Begin() override;
  ToolStatus Accept() override;
  void MouseMove(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;
  void DrawFeedback(EditView& view) const override;

 protected:
  std::vector<Point> vertices_;
  Point pointer_;
};

// Asks for the number of sides. Then press at the centre, drag to a corner, and release. Where a
// corner would leave what can be stored, the outline stays as it last fitted, and a release there
// builds nothing.
class RegularPolygonTool : public PolygonTool {
 public:
  using PolygonTool::PolygonTool;

  ToolStatus Begin() override;
  ToolStatus Accept() override;
  void MouseMove(Point point) override;
  ToolStatus LeftButtonDown(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;
  void DrawFeedback(EditView& view) const override;

 private:
  std::optional<Point> centre_;
  int sides_ = 0;
  bool too_large_ = false;
};

using FilledPolygonTool = Filled<PolygonTool>;
using FilledRegularPolygonTool = Filled<RegularPolygonTool>;

}  // namespace objecteditor
