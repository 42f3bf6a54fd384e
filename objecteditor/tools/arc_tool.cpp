#include "objecteditor/tools/arc_tool.h"

#include "objecteditor/resources/status_texts.h"

namespace objecteditor {

ToolStatus ArcToolBase::Begin() {
  clicks_.clear();
  arc_.reset();
  return ToolStatus::kRunning;
}

void ArcToolBase::SetArc(Point centre, Point start, Point end) {
  const auto angle_of = [&](Point point) {
    return NormalizeAngle(static_cast<int>(Direction(centre, point)));
  };
  arc_ = ARC(centre, Distance(centre, start), angle_of(start), angle_of(end), {});
}

ToolStatus ArcToolBase::Accept() {
  if (!arc_) return ToolStatus::kRunning;
  return Finish(std::make_unique<ARC>(arc_->Position(), arc_->Radius(), arc_->StartAngle(),
                                      arc_->EndAngle(), CurrentPen()));
}

void ArcToolBase::DrawFeedback(EditView& view) const {
  if (arc_)
    view.DrawArc(Widen(arc_->Position()), arc_->Radius(), arc_->StartAngle(), arc_->Sweep());
}

void ArcTool::MouseMove(Point point) {
  if (clicks_.size() == 2) SetArc(clicks_[0], clicks_[1], point);
}

ToolStatus ArcTool::LeftButtonUp(Point point) {
  if (clicks_.size() == 2) return Accept();
  clicks_.push_back(point);
  ShowPrompt(clicks_.size() == 1 ? prompt::kArcStart : prompt::kArcEnd);
  MouseMove(point);
  return ToolStatus::kRunning;
}

void Arc3PointTool::MouseMove(Point point) {
  if (clicks_.size() < 2) return;
  const auto centre = CircleThroughPoints(clicks_[0], clicks_[1], point);
  if (centre) SetArc(*centre, clicks_[0], clicks_[1]);
}

ToolStatus Arc3PointTool::LeftButtonUp(Point point) {
  if (clicks_.size() == 2) return Accept();
  clicks_.push_back(point);
  ShowPrompt(clicks_.size() == 1 ? prompt::kArcEndpoint : prompt::kArcThird);
  return ToolStatus::kRunning;
}

}  // namespace objecteditor
