// Places the pins of a template, and the two commands that add and delete them.
#pragma once

#include "objecteditor/model/pin.h"
#include "objecteditor/tools/draw_tool.h"

namespace objecteditor {

// The pin follows the pointer on the pin grid until a click. Near the edge of the page it is shown
// where all of it last fitted, but a click places it only where the pointer is, and is refused when
// it does not fit there.
class PinTool : public DrawTool {
 public:
  PinTool(EditWindowRecord& window, PinChoices choices)
      : DrawTool(window), choices_(std::move(choices)) {}

  ToolStatus Accept() override;
  void MouseMove(Point point) override;
  ToolStatus LeftButtonDown(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;
  void DrawFeedback(EditView& view) const override;

 private:
  PinChoices choices_;
  std::optional<Point> pointer_;
  std::optional<Point> shown_at_;
  bool pressed_ = false;
};

// For a template's window only.
void AddPin(EditWindowRecord& window);
void ShowHotSpots(EditWindowRecord& window);

}  // namespace objecteditor
