// The drawing classes that are made of points and straight lines.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "objecteditor/model/graphic_object.h"

namespace objecteditor {

// Of an upright rectangle, in their order round it.
template <typename AnyPoint>
std::array<AnyPoint, 4> CornersOf(AnyPoint corner, AnyPoint opposite) {
  return {corner, {corner.x, opposite.y}, opposite, {opposite.x, corner.y}};
}

class POINT : public ObjectClass<POINT, GEOMETRY, ObjectClassId::POINT> {
 public:
  POINT(Point position, Color color) : ObjectClass(position, {color}) {}

  bool HitTest(Point point) const override { return point == Position(); }
  void DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const override;
  std::optional<libstore::GraphicItem> WriteGraphicItem() const override;
};

// Where a wire meets a pin.
class HOT_SPOT_POINT : public ObjectClass<HOT_SPOT_POINT, POINT, ObjectClassId::HOT_SPOT_POINT> {
 public:
  explicit HOT_SPOT_POINT(Point position) : ObjectClass(position, kWhite) {}

  void DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const override;
  std::unique_ptr<GEOMETRY> Clone() const override;
};

// A closed outline through its vertices, the first of which is the reference point.
class VertexShape : public GEOMETRY {
 public:
  size_t VertexCount() const { return 1 + further_.size(); }
  Point Vertex(size_t index) const { return index == 0 ? Position() : further_[index - 1]; }
  void SetVertex(size_t index, Point point);

  bool HitTest(Point point) const override;
  void ExtendBounds(PageRect& bounds) const override;
  void DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const override;
  bool SnapToGrid(int step) override;
  bool MoveBy(LongPoint by) override;
  bool RotateAbout(Point pivot, int angle, int snap_step) override;
  std::optional<libstore::GraphicItem> WriteGraphicItem() const override;

 protected:
  VertexShape(Point first, std::vector<Point> further, ObjectPen pen)
      : GEOMETRY(first, pen), further_(std::move(further)) {}

  bool IsOnSide(Point a, Point b, Point point) const;
  void DrawOutline(EditView& view, std::span<const LongPoint> corners, DrawMode mode) const;

 private:
  // All or none of them.
  bool ChangeVertices(auto change);

  std::vector<Point> further_;
};

class LINE : public ObjectClass<LINE, VertexShape, ObjectClassId::LINE> {
 public:
  LINE(Point from, Point to, ObjectPen pen) : ObjectClass(from, {to}, pen) {}

  bool HitTest(Point point) const override { return IsOnSide(Vertex(0), Vertex(1), point); }
  void DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const override;
};

// Its two vertices are opposite corners, and its sides stay parallel to the axes.
class RECTANGLE : public ObjectClass<RECTANGLE, VertexShape, ObjectClassId::RECTANGLE> {
 public:
  RECTANGLE(Point corner, Point opposite, ObjectPen pen) : ObjectClass(corner, {opposite}, pen) {}

  bool HitTest(Point point) const override;
  void DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const override;
  bool RotateAbout(Point pivot, int angle, int snap_step) override;
};

class FILLED_RECTANGLE
    : public ObjectClass<FILLED_RECTANGLE, RECTANGLE, ObjectClassId::FILLED_RECTANGLE> {
 public:
  FILLED_RECTANGLE(Point corner, Point opposite, Color color)
      : ObjectClass(corner, opposite, FillPen(ObjectClassId::FILLED_RECTANGLE, color)) {}

  void DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const override;
};

class TRIANGLE : public ObjectClass<TRIANGLE, VertexShape, ObjectClassId::TRIANGLE> {
 public:
  TRIANGLE(Point first, Point second, Point third, ObjectPen pen)
      : ObjectClass(first, {second, third}, pen) {}
};

class FILLED_TRIANGLE
    : public ObjectClass<FILLED_TRIANGLE, TRIANGLE, ObjectClassId::FILLED_TRIANGLE> {
 public:
  FILLED_TRIANGLE(Point first, Point second, Point third, Color color)
      : ObjectClass(first, second, third, FillPen(ObjectClassId::FILLED_TRIANGLE, color)) {}
};

// Of at most libstore::kMaxPolygonVertices.
class POLYGON : public ObjectClass<POLYGON, VertexShape, ObjectClassId::POLYGON> {
 public:
  POLYGON(Point first, std::vector<Point> further, ObjectPen pen)
      : ObjectClass(first, std::move(further), pen) {}
};

class FILLED_POLYGON : public ObjectClass<FILLED_POLYGON, POLYGON, ObjectClassId::FILLED_POLYGON> {
 public:
  FILLED_POLYGON(Point first, std::vector<Point> further, Color color)
      : ObjectClass(first, std::move(further), FillPen(ObjectClassId::FILLED_POLYGON, color)) {}
};

}  // namespace objecteditor
