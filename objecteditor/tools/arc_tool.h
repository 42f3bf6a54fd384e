// Draws arcs, which run counterclockwise from their start to their end.
#pragma once

#include "objecteditor/model/round_shapes.h"
#include "objecteditor/tools/draw_tool.h"

namespace objecteditor {

class ArcToolBase : public DrawTool {
 public:
  using DrawTool::DrawTool;

  ToolStatus Begin() override;
  ToolStatus Accept() override;
  void DrawFeedback(EditView& view) const override;

 protected:
  // The end gives only the direction in which the arc ends.
  void SetArc(Point centre, Point start, Point end);

  std::vector<Point> clicks_;

 private:
  std::optional<ARC> arc_;
};

// Three clicks: the centre, the start, the end.
class ArcTool : public ArcToolBase {
 public:
  using ArcToolBase::ArcToolBase;

  void MouseMove(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;
};

// Three clicks: the start, the end, and a point that chooses the circle.
class Arc3PointTool : public ArcToolBase {
 public:
  using ArcToolBase::ArcToolBase;

  void MouseMove(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;
};

}  // namespace objecteditor
