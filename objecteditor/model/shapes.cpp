/*
 * Handles single points and the shapes made of vertices. The shared vertex code picks, moves,
 * turns, draws and stores a shape through Vertex and SetVertex, whatever the number of vertices.
 * Changes to vertices go through ChangeVertices, which applies all of them or none. Rectangles
 * hold just two opposite corners, so they work out the other two when picked or drawn, and have
 * their own way of turning.
 */
#include "objecteditor/model/shapes.h"

#include "objecteditor/drawing/edit_view.h"
#include "objecteditor/drawing/marks.h"
#include "objecteditor/model/picking.h"

namespace objecteditor {
namespace {

constexpr int kSideTolerance = 25;

}  // namespace

void POINT::DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const {
  view.DrawPixel(transform.Apply(Position()),
                 mode == DrawMode::kErase ? view.Preferences().background_color : GetColor());
}

// The tail is empty because the head already carries the position.
std::optional<libstore::GraphicItem> POINT::WriteGraphicItem() const {
  return {{ItemHead(), libstore::PointsTail{}}};
}

void HOT_SPOT_POINT::DrawTransformed(EditView& view, const Transform&, DrawMode mode) const {
  DrawHotSpotMark(view, Position(), mode);
}

// A hot spot has no stored kind, so its copy is an ordinary point with the same place and colour.
std::unique_ptr<GEOMETRY> HOT_SPOT_POINT::Clone() const {
  return std::make_unique<POINT>(Position(), GetColor());
}

// The first vertex is the object's reference point and is kept in the base class; further_ starts
// with the second.
void VertexShape::SetVertex(size_t index, Point point) {
  if (index == 0) return SetPosition(point);
  further_[index - 1] = point;
}

// Works on a copy first, so that one vertex that does not fit leaves the whole shape untouched.
// `change` gets a vertex and returns the new one, or none to refuse.
bool VertexShape::ChangeVertices(auto change) {
  std::array<Point, libstore::kMaxPolygonVertices> changed;
  for (size_t i = 0; i < VertexCount(); ++i) {
    const std::optional<Point> vertex = change(Vertex(i));
    if (!vertex) return false;
    changed.at(i) = *vertex;
  }
  for (size_t i = 0; i < VertexCount(); ++i) SetVertex(i, changed.at(i));
  return true;
}

bool VertexShape::SnapToGrid(int step) {
  return ChangeVertices([&](Point vertex) { return Snapped(vertex, step); });
}

// The base version would move the first vertex alone. MoveTo comes through here as well, so it
// also carries the whole shape.
bool VertexShape::MoveBy(LongPoint by) {
  return ChangeVertices([&](Point vertex) { return Moved(vertex, by); });
}

bool VertexShape::RotateAbout(Point pivot, int angle, int) {
  return ChangeVertices([&](Point vertex) { return Rotated(vertex, pivot, angle); });
}

// Gives all vertices, so that IsInsideRect and CanMoveBy judge the whole shape and not just its
// reference point.
void VertexShape::ExtendBounds(PageRect& bounds) const {
  for (size_t i = 0; i < VertexCount(); ++i) Include(bounds, Vertex(i));
}

// The tolerance widens only the box around the side. PointNearSegment still applies its own fixed
// limit to the distance from the side itself.
bool VertexShape::IsOnSide(Point a, Point b, Point point) const {
  return PointNearSegment(a, b, point, GetWidth() + kSideTolerance);
}

bool VertexShape::HitTest(Point point) const {
  for (size_t i = 1; i < VertexCount(); ++i) {
    if (IsOnSide(Vertex(i - 1), Vertex(i), point)) return true;
  }
  // The side that closes the shape. With two vertices it is the same segment again.
  return IsOnSide(Vertex(VertexCount() - 1), Vertex(0), point);
}

void VertexShape::DrawOutline(EditView& view, std::span<const LongPoint> corners,
                              DrawMode mode) const {
  view.SelectObjectPen(Pen(), mode);
  view.DrawPolygon(corners, IsFilled() ? view.Brush(view.InkFor(GetColor(), mode)) : std::nullopt);
}

void VertexShape::DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const {
  std::array<LongPoint, libstore::kMaxPolygonVertices> corners;
  for (size_t i = 0; i < VertexCount(); ++i) corners.at(i) = transform.Apply(Vertex(i));
  // The array has room for the largest polygon, so only the part that was filled in is passed on.
  DrawOutline(view, std::span(corners).first(VertexCount()), mode);
}

std::optional<libstore::GraphicItem> VertexShape::WriteGraphicItem() const {
  return {{ItemHead(), libstore::PointsTail{further_}}};
}

void LINE::DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const {
  view.SelectObjectPen(Pen(), mode);
  view.DrawSegment(transform.Apply(Vertex(0)), transform.Apply(Vertex(1)));
}

bool RECTANGLE::HitTest(Point point) const {
  const auto corners = CornersOf(Vertex(0), Vertex(1));
  for (size_t i = 0; i < corners.size(); ++i) {
    // The remainder joins the last corner back to the first.
    if (IsOnSide(corners[i], corners[(i + 1) % corners.size()], point)) return true;
  }
  return false;
}

void RECTANGLE::DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const {
  std::array<LongPoint, 4> corners;
  // Each of the four corners is transformed, so the outline tilts with the angle.
  std::ranges::transform(CornersOf(Vertex(0), Vertex(1)), corners.begin(),
                         [&](Point corner) { return transform.Apply(corner); });
  DrawOutline(view, corners, mode);
}

// The rectangle itself does not tilt: its first corner is turned about the pivot, and the whole
// shape moves along with it. Rounding applies to the distance from the pivot, not to the page's
// grid. About (0, 0) by 90 degrees with step 100, a corner at (340, 100) turns to (-100, 340) and
// lands on (-100, 300).
bool RECTANGLE::RotateAbout(Point pivot, int angle, int snap_step) {
  const LongPoint arm = RotatePointLong(Offset(pivot, Position()), angle);
  const LongPoint snapped{RoundToMultiple(arm.x, snap_step), RoundToMultiple(arm.y, snap_step)};
  const std::optional<Point> corner = Moved(pivot, snapped);
  return corner && MoveTo(*corner);
}

void FILLED_RECTANGLE::DrawTransformed(EditView& view, const Transform& transform,
                                       DrawMode mode) const {
  // Only the two stored corners are transformed and the others are derived from the results,
  // unlike the outline of RECTANGLE.
  DrawOutline(view, CornersOf(transform.Apply(Vertex(0)), transform.Apply(Vertex(1))), mode);
}

}  // namespace objecteditor
