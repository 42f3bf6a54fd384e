// Asks for a text, which one click places and a second turns. A pivot text needs no second.
#pragma once

#include "objecteditor/model/text.h"
#include "objecteditor/tools/draw_tool.h"

namespace objecteditor {

class TextTool : public DrawTool {
 public:
  using DrawTool::DrawTool;

  ToolStatus Begin() override;
  ToolStatus Accept() override;
  void MouseMove(Point point) override;
  ToolStatus LeftButtonDown(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;
  void DrawFeedback(EditView& view) const override;

 private:
  enum class State { kWaiting, kPlacing, kTurning, kDone };
  State state_ = State::kWaiting;  // for the pointer to come
  std::optional<TEXT> text_;
};

}  // namespace objecteditor
