// Draws arcs, which run counterclockwise from their start to their end.
#pragma once

#include "objecteditor/model/round_shapes.h"
#include "objecteditor/tools/draw_tool.h"

namespace objecteditor {

class ArcToolBase : public DrawTool {
 public:
  using DrawTool::DrawTool;

  ToolStatus Begin() override;
  // An arc whose radius cannot be stored is refused, and the tool waits for another last click.
  ToolStatus Accept() override;
  void DrawFeedback(EditView& view) const override;

 protected:
  // The end gives only the direction in which the arc ends.
  void SetArc(Point centre, Point start, Point end);

  std::vector<Point> clicks_;

 private:
  // The arc shown, whose radius may be more than can be stored.
  struct Band {
    Point centre;
    int radius = 0;
    int16_t start = 0;
    int16_t end = 0;
  };
  std::optional<Band> band_;
};

// Three clicks: the centre, the start, the end. While the end lies on the start nothing shows, so
// that the second click brings up no full circle.
class ArcTool : public ArcToolBase {
 public:
  using ArcToolBase::ArcToolBase;

  void MouseMove(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;
  void DrawFeedback(EditView& view) const override;

 private:
  Point end_;
};

// Three clicks: the start, the end, and a point that chooses the circle.
class Arc3PointTool : public ArcToolBase {
 public:
  using ArcToolBase::ArcToolBase;

  void MouseMove(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;
};

}  // namespace objecteditor
