// Draws straight lines, one at a time or as a chain.
#pragma once

#include "objecteditor/tools/draw_tool.h"

namespace objecteditor {

// Press, drag, release.
class LineTool : public DrawTool {
 public:
  using DrawTool::DrawTool;

  ToolStatus Begin() override;
  ToolStatus Accept() override;
  void MouseMove(Point point) override;
  ToolStatus LeftButtonDown(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;
  void DrawFeedback(EditView& view) const override;

 protected:
  enum class State { kWaiting, kDragging, kChaining };
  State state_ = State::kWaiting;
  Point start_;
  Point end_;
};

// A click for each corner. Enter adds a last segment up to the pointer.
class MultiLineTool : public LineTool {
 public:
  using LineTool::LineTool;

  ToolStatus LeftButtonUp(Point point) override;
};

}  // namespace objecteditor
