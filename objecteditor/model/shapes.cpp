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

std::optional<libstore::GraphicItem> POINT::WriteGraphicItem() const {
  return {{ItemHead(), libstore::PointsTail{}}};
}

void HOT_SPOT_POINT::DrawTransformed(EditView& view, const Transform&, DrawMode mode) const {
  DrawHotSpotMark(view, Position(), mode);
}

std::unique_ptr<GEOMETRY> HOT_SPOT_POINT::Clone() const {
  return std::make_unique<POINT>(Position(), GetColor());
}

void VertexShape::SetVertex(size_t index, Point point) {
  if (index == 0) return SetPosition(point);
  further_[index - 1] = point;
}

void VertexShape::ChangeVertices(auto change) {
  for (size_t i = 0; i < VertexCount(); ++i) SetVertex(i, change(Vertex(i)));
}

void VertexShape::SnapToGrid(int step) {
  ChangeVertices([&](Point vertex) { return Snapped(vertex, step); });
}

void VertexShape::MoveBy(LongPoint by) {
  ChangeVertices([&](Point vertex) { return Moved(vertex, by); });
}

void VertexShape::RotateAbout(Point pivot, int angle, int) {
  ChangeVertices([&](Point vertex) { return Rotated(vertex, pivot, angle); });
}

void VertexShape::ExtendBounds(PageRect& bounds) const {
  for (size_t i = 0; i < VertexCount(); ++i) Include(bounds, Vertex(i));
}

bool VertexShape::IsOnSide(Point a, Point b, Point point) const {
  return PointNearSegment(a, b, point, GetWidth() + kSideTolerance);
}

bool VertexShape::HitTest(Point point) const {
  for (size_t i = 1; i < VertexCount(); ++i) {
    if (IsOnSide(Vertex(i - 1), Vertex(i), point)) return true;
  }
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
    if (IsOnSide(corners[i], corners[(i + 1) % corners.size()], point)) return true;
  }
  return false;
}

void RECTANGLE::DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const {
  std::array<LongPoint, 4> corners;
  std::ranges::transform(CornersOf(Vertex(0), Vertex(1)), corners.begin(),
                         [&](Point corner) { return transform.Apply(corner); });
  DrawOutline(view, corners, mode);
}

void RECTANGLE::RotateAbout(Point pivot, int angle, int snap_step) {
  const Point arm = Narrow(RotatePointLong(Offset(pivot, Position()), angle));
  MoveTo(Moved(pivot, Widen(Snapped(arm, snap_step))));
}

void FILLED_RECTANGLE::DrawTransformed(EditView& view, const Transform& transform,
                                       DrawMode mode) const {
  DrawOutline(view, CornersOf(transform.Apply(Vertex(0)), transform.Apply(Vertex(1))), mode);
}

}  // namespace objecteditor
