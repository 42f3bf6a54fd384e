/*
 * Picks, draws, snaps and stores circles and arcs. Picking starts from PickMiss, which measures
 * the distance to the rim; an arc then also compares the point's direction with its sweep. Arc
 * angles are kept as a start and an end, and ArcSweep turns these into the length that both
 * picking and drawing use.
 */
#include "objecteditor/model/round_shapes.h"

#include <cmath>

#include "objecteditor/drawing/edit_view.h"

namespace objecteditor {
namespace {

constexpr int kRimTolerance = 20;

}  // namespace

double Direction(Point from, Point to) {
  return std::atan2(to.y - from.y, to.x - from.x) * 180.0 / 3.141593;
}

bool RoundShape::SetRadius(int radius) {
  const std::optional<int16_t> stored = Narrow(radius);
  if (stored) radius_ = *stored;
  return stored.has_value();
}

bool RoundShape::SnapToGrid(int step) {
  const std::optional<Point> centre = Snapped(Position(), step);
  const std::optional<int16_t> radius = Narrow(RoundToMultiple(radius_, step));
  // Both values are worked out before either is stored, so a refusal leaves the shape unchanged.
  if (!centre || !radius) return false;
  SetPosition(*centre);
  radius_ = *radius;
  return true;
}

// Negative within reach, zero at its limit. With radius 100 and width 1 the reach is 21, so a
// point 110 from the centre gives 10 - 21 = -11. The early 1 only says that the point misses, not
// by how much.
int RoundShape::PickMiss(Point point) const {
  const int reach = GetWidth() + kRimTolerance;
  const auto [dx, dy] = Offset(Position(), point);
  // Spares the root for the many circles that are nowhere near.
  if (std::max(std::abs(dx), std::abs(dy)) > radius_ + reach) return 1;
  return std::abs(Distance(Position(), point) - radius_) - reach;
}

void CIRCLE::DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const {
  const Color inside = mode == DrawMode::kErase ? view.Preferences().background_color : GetColor();
  view.SelectObjectPen(Pen(), mode);
  view.DrawCircle(transform.Apply(Position()), ScaleValue(Radius(), transform.scale),
                  IsFilled() ? view.Brush(inside) : std::nullopt);
}

std::optional<libstore::GraphicItem> CIRCLE::WriteGraphicItem() const {
  return {{ItemHead(), libstore::CircleTail{Radius()}}};
}

void FILLED_CIRCLE::Draw(EditView& view, DrawMode mode) const {
  const Color ink = view.SelectObjectPen(Pen(), mode);
  view.DrawCircle(Widen(Position()), Radius(), view.Brush(ink));
}

LongPoint ARC::PointAt(int angle) const {
  const LongPoint arm = RotatePointLong({Radius(), 0}, angle);
  return {Position().x + arm.x, Position().y + arm.y};
}

// Taking 1 off before the wrap and adding it after gives 1 to 360 instead of 0 to 359. From 350 to
// 10 is 20, and from 90 to 90 is 360.
int ArcSweep(int start, int end) { return NormalizeAngle(end - start - 1) + 1; }

int ARC::Sweep() const { return ArcSweep(start_angle_, end_angle_); }

bool ARC::HitTest(Point point) const {
  if (PickMiss(point) > 0) return false;
  const int direction = static_cast<int>(std::lround(Direction(Position(), point)));
  // Measured from the start, so an arc that passes 0 needs no special case: for a start of 350,
  // direction 5 is 15 degrees along.
  if (NormalizeAngle(direction - start_angle_) <= Sweep()) return true;
  // The ends are as easy to pick as the rest.
  const LongPoint at = Widen(point);
  return std::min(Distance(PointAt(start_angle_), at), Distance(PointAt(end_angle_), at)) <=
         GetWidth() + kRimTolerance;
}

void ARC::DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const {
  // Mirroring turns an angle a into 180 - a and reverses the way round, so the old end becomes the
  // start. An arc from 0 to 90 then starts at 90 and, with the same sweep, ends at 180.
  const int start =
      transform.mirror ? 180 - (end_angle_ + transform.angle) : start_angle_ + transform.angle;
  view.SelectObjectPen(Pen(), mode);
  view.DrawArc(transform.Apply(Position()), ScaleValue(Radius(), transform.scale),
               NormalizeAngle(start), Sweep());
}

bool ARC::RotateAbout(Point pivot, int angle, int snap_step) {
  // The centre goes first, as only it can be refused; the angles are changed once it has moved.
  if (!GEOMETRY::RotateAbout(pivot, angle, snap_step)) return false;
  SetStartAngle(start_angle_ + angle);
  SetEndAngle(end_angle_ + angle);
  return true;
}

std::optional<libstore::GraphicItem> ARC::WriteGraphicItem() const {
  return {{ItemHead(), libstore::ArcTail{Radius(), start_angle_, end_angle_}}};
}

}  // namespace objecteditor
