// The tools that change the view by a drag.
#pragma once

#include "objecteditor/tools/tool.h"

namespace objecteditor {

// Remembers the view that it starts from.
class ViewTool : public Tool {
 public:
  explicit ViewTool(EditWindowRecord& window) : Tool(window) {}

  ToolStatus Begin() override;
  void MouseMove(Point point) override;
  ToolStatus LeftButtonDown(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;

 protected:
  // Under exclusive-or it shows black on any light ground, and white on a black one.
  void SelectRubberPen(EditView& view) const;

  std::optional<Point> start_;
  Point end_;
};

// Fills the window with the rectangle dragged.
class ZoomWindowTool : public ViewTool {
 public:
  using ViewTool::ViewTool;

  ToolStatus Accept() override;
  void DrawFeedback(EditView& view) const override;
};

// The drawing follows the line dragged.
class PanTool : public ViewTool {
 public:
  using ViewTool::ViewTool;

  ToolStatus Accept() override;
  void DrawFeedback(EditView& view) const override;
};

}  // namespace objecteditor
