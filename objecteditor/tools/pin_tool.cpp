/*
 * Asks which pin to add, shows it under the pointer, and stores its table entry and its shapes at
 * a click. The tool keeps two places: the pointer as it last moved, and the last grid point where
 * the whole pin fitted. Feedback reads the second, while Accept works from the first.
 */
#include "objecteditor/tools/pin_tool.h"

#include "objecteditor/dialogs/hot_spot_dialog.h"
#include "objecteditor/dialogs/pin_dialog.h"
#include "objecteditor/drawing/marks.h"
#include "objecteditor/model/round_shapes.h"
#include "objecteditor/resources/status_texts.h"
#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {
namespace {

std::optional<PinChoices> AskForPin(EditWindowRecord& window) {
  PinChoices& remembered = window.frame.State().pin_choices;
  if (!RunPinDialog(remembered, *window.drawing.template_parts, window.library.User())) return {};
  return remembered;
}

// In the pen of the rubber bands, where the line and the bubble themselves would show their own.
void DrawPinOutline(EditView& view, const GEOMETRY& shape) {
  if (const auto* bubble = dynamic_cast<const RoundShape*>(&shape)) {
    return view.DrawCircle(Widen(bubble->Position()), bubble->Radius());
  }
  // The reference cast throws on a shape that is neither round nor made of vertices.
  const auto& line = dynamic_cast<const VertexShape&>(shape);
  view.DrawSegment(Widen(line.Vertex(0)), Widen(line.Vertex(1)));
}

}  // namespace

void PinTool::MouseMove(Point point) {
  pointer_ = point;
  const std::optional<Point> hot_spot = Snapped(point, kPinGrid);
  if (hot_spot && NewPin(choices_, *hot_spot) && PinShapes(choices_.style, *hot_spot)) {
    shown_at_ = hot_spot;
  }
}

ToolStatus PinTool::LeftButtonDown(Point point) {
  // A press can come before any move, and Accept needs the pointer's place.
  MouseMove(point);
  pressed_ = true;
  return ToolStatus::kRunning;
}

ToolStatus PinTool::LeftButtonUp(Point) { return pressed_ ? Accept() : ToolStatus::kRunning; }

ToolStatus PinTool::Accept() {
  if (!pointer_) return ToolStatus::kRunning;
  // Cleared before the fit is tested, so a refused click needs a new press, and a release alone
  // places nothing.
  pressed_ = false;
  const std::optional<Point> hot_spot = Snapped(*pointer_, kPinGrid);
  std::optional<PinTableEntry> pin = hot_spot ? NewPin(choices_, *hot_spot) : std::nullopt;
  auto shapes = hot_spot ? PinShapes(choices_.style, *hot_spot) : std::nullopt;
  if (!pin || !shapes) {
    window_.library.User().Tell(DoesNotFitMessage());
    return ToolStatus::kRunning;
  }
  // Both places are forgotten before the dialog can open again: no outline of the stored pin is
  // left to draw, and Enter adds nothing until the pointer moves or presses.
  pointer_.reset();
  shown_at_.reset();
  window_.drawing.template_parts->pins.push_back(std::move(*pin));
  for (auto& shape : *shapes) {
    if (!window_.StoreObject(std::move(shape))) break;
  }
  window_.DrawingChanged();

  const auto next = window_.Preferences().continuous_draw ? AskForPin(window_) : std::nullopt;
  if (!next) return ToolStatus::kFinished;
  choices_ = *next;
  return ToolStatus::kRunning;
}

void PinTool::DrawFeedback(EditView& view) const {
  if (!shown_at_) return;
  DrawHotSpotMark(view, *shown_at_, DrawMode::kNormal);
  // Selected again, since drawing the mark may have changed the pen.
  SelectRubberBandPen(view);
  if (const auto shapes = PinShapes(choices_.style, *shown_at_)) {
    for (const auto& shape : *shapes) DrawPinOutline(view, *shape);
  }
}

void AddPin(EditWindowRecord& window) {
  if (const auto choices = AskForPin(window)) {
    window.tools.StartDrawTool(std::make_unique<PinTool>(window, *choices), mode_name::kPin);
  }
}

void ShowHotSpots(EditWindowRecord& window) {
  RunHotSpotDialog(window.drawing, window.library.User(), [&](size_t index) {
    window.ReleaseObjects();
    auto& pins = window.drawing.template_parts->pins;
    // Later pins move down by one: after index 1 of three is erased, the old index 2 is index 1.
    pins.erase(pins.begin() + index);
    window.DrawingChanged();
  });
}

}  // namespace objecteditor
