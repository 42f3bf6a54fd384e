/*
 * Turns three clicks into an arc while showing it under the pointer. Both tools gather two points
 * in clicks_, and each later move that gives an arc rebuilds band_ through SetArc. The third click
 * accepts the band as the last move left it and does not use its own point, so a move has to come
 * before it.
 */
#include "objecteditor/tools/arc_tool.h"

#include "objecteditor/resources/status_texts.h"

namespace objecteditor {

ToolStatus ArcToolBase::Begin() {
  clicks_.clear();
  band_.reset();
  return ToolStatus::kRunning;
}

void ArcToolBase::SetArc(Point centre, Point start, Point end) {
  const auto angle_of = [&](Point point) {
    return NormalizeAngle(static_cast<int>(Direction(centre, point)));
  };
  band_ = Band{centre, Distance(centre, start), angle_of(start), angle_of(end)};
}

ToolStatus ArcToolBase::Accept() {
  if (!band_) return ToolStatus::kRunning;
  // A radius of 40000, for example, does not fit int16_t, which ends at 32767. The clicks are kept
  // for the next try.
  const std::optional<int16_t> radius = Narrow(band_->radius);
  if (!radius) return RefuseTooLarge();
  return Finish(
      std::make_unique<ARC>(band_->centre, *radius, band_->start, band_->end, CurrentPen()));
}

void ArcToolBase::DrawFeedback(EditView& view) const {
  if (band_) {
    view.DrawArc(Widen(band_->centre), band_->radius, band_->start,
                 ArcSweep(band_->start, band_->end));
  }
}

void ArcTool::MouseMove(Point point) {
  if (clicks_.size() != 2) return;
  end_ = point;
  SetArc(clicks_[0], clicks_[1], point);
}

ToolStatus ArcTool::LeftButtonUp(Point point) {
  if (clicks_.size() == 2) return Accept();
  // The start fixes the radius, so one too far from the centre is refused at once.
  if (clicks_.size() == 1 && !Narrow(Distance(clicks_[0], point))) return RefuseTooLarge();
  clicks_.push_back(point);
  ShowPrompt(clicks_.size() == 1 ? prompt::kArcStart : prompt::kArcEnd);
  // After the second click this sets end_ to the start, by which DrawFeedback knows to show
  // nothing until the pointer moves on.
  MouseMove(point);
  return ToolStatus::kRunning;
}

void ArcTool::DrawFeedback(EditView& view) const {
  if (clicks_.size() == 2 && end_ != clicks_[1]) ArcToolBase::DrawFeedback(view);
}

void Arc3PointTool::MouseMove(Point point) {
  if (clicks_.size() < 2) return;
  const auto centre = CircleThroughPoints(clicks_[0], clicks_[1], point);
  // With the three points in line there is no circle, and the arc last shown stays.
  if (centre) SetArc(*centre, clicks_[0], clicks_[1]);
}

ToolStatus Arc3PointTool::LeftButtonUp(Point point) {
  if (clicks_.size() == 2) return Accept();
  clicks_.push_back(point);
  ShowPrompt(clicks_.size() == 1 ? prompt::kArcEndpoint : prompt::kArcThird);
  return ToolStatus::kRunning;
}

}  // namespace objecteditor
