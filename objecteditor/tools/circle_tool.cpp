/*
 * Builds a circle as a centre and a radius, which Accept stores and DrawFeedback shows. CircleTool
 * takes the centre from the press and the radius from the last move before the release.
 * Circle3PointTool computes both from two clicks and the pointer.
 */
#include "objecteditor/tools/circle_tool.h"

#include "objecteditor/model/round_shapes.h"
#include "objecteditor/resources/status_texts.h"

namespace objecteditor {
namespace {

// In device units. Three points that are nearly in line give circles not worth showing.
constexpr int kLargestRubberBand = 16000;

}  // namespace

ToolStatus CircleToolBase::Begin() {
  clicks_.clear();
  // CircleTool::LeftButtonDown takes a centre only when there is none, so without this the next
  // circle would keep the old one.
  centre_.reset();
  radius_ = 0;
  return ToolStatus::kRunning;
}

ToolStatus CircleToolBase::Accept() {
  if (!centre_) return ToolStatus::kRunning;
  const std::optional<int16_t> radius = Narrow(radius_);
  if (!radius) return RefuseTooLarge();
  return Finish(Make<CIRCLE, FILLED_CIRCLE>(*centre_, *radius));
}

void CircleToolBase::DrawFeedback(EditView& view) const {
  // CircleTool leaves clicks_ empty, so the limit touches only the three-point tool: a radius of
  // 15999 device units is drawn, 16000 is not. Accept does not apply it.
  const bool too_large = !clicks_.empty() && view.ZoomToDevice(radius_) >= kLargestRubberBand;
  if (centre_ && !too_large) view.DrawCircle(Widen(*centre_), radius_);
}

ToolStatus CircleTool::LeftButtonDown(Point point) {
  if (!centre_) {
    centre_ = point;
    ShowPrompt(prompt::kCircleSize);
  }
  return ToolStatus::kRunning;
}

void CircleTool::MouseMove(Point point) {
  if (centre_) radius_ = Distance(*centre_, point);
}

ToolStatus CircleTool::LeftButtonUp(Point) { return Accept(); }

bool Circle3PointTool::PassThrough(Point point) {
  const auto centre = CircleThroughPoints(clicks_[0], clicks_[1], point);
  // Points in line leave the last circle as it was: a move goes on showing it, and a click is
  // ignored.
  if (!centre) return false;
  centre_ = centre;
  radius_ = Distance(*centre, clicks_[0]);
  return true;
}

void Circle3PointTool::MouseMove(Point point) {
  if (clicks_.size() == 2) PassThrough(point);
}

ToolStatus Circle3PointTool::LeftButtonUp(Point point) {
  if (clicks_.size() == 2) return PassThrough(point) ? Accept() : ToolStatus::kRunning;
  clicks_.push_back(point);
  ShowPrompt(clicks_.size() == 1 ? prompt::kCircleSecond : prompt::kCircleThird);
  return ToolStatus::kRunning;
}

}  // namespace objecteditor
