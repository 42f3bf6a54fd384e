// Draws circles, plain or filled.
#pragma once

#include "objecteditor/tools/draw_tool.h"

namespace objecteditor {

class CircleToolBase : public DrawTool {
 public:
  using DrawTool::DrawTool;

  ToolStatus Begin() override;
  // A circle whose radius cannot be stored is refused, and the tool waits for another last click.
  ToolStatus Accept() override;
  void DrawFeedback(EditView& view) const override;

 protected:
  std::vector<Point> clicks_;
  std::optional<Point> centre_;  // none until there is a circle
  int radius_ = 0;               // may be more than can be stored
};

// Press at the centre, drag, release.
class CircleTool : public CircleToolBase {
 public:
  using CircleToolBase::CircleToolBase;

  void MouseMove(Point point) override;
  ToolStatus LeftButtonDown(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;
};

// Three clicks on the circle.
class Circle3PointTool : public CircleToolBase {
 public:
  using CircleToolBase::CircleToolBase;

  void MouseMove(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;

 private:
  // False when no circle goes through the point and the two clicks.
  bool PassThrough(Point point);
};

using FilledCircleTool = Filled<CircleTool>;
using FilledCircle3PointTool = Filled<Circle3PointTool>;

}  // namespace objecteditor
