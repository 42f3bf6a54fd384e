// The drawing classes that lie on a circle around their reference point.
#pragma once

#include "objecteditor/model/graphic_object.h"

namespace objecteditor {

class RoundShape : public GEOMETRY {
 public:
  int16_t Radius() const { return radius_; }
  // Only to a radius that can be stored. Says whether it has.
  bool SetRadius(int radius);

  bool SnapToGrid(int step) override;

 protected:
  RoundShape(Point centre, int16_t radius, ObjectPen pen)
      : GEOMETRY(centre, pen), radius_(radius) {}

  // By how much a point is further from the rim than a pick allows.
  int PickMiss(Point point) const;

 private:
  int16_t radius_;
};

class CIRCLE : public ObjectClass<CIRCLE, RoundShape, ObjectClassId::CIRCLE> {
 public:
  CIRCLE(Point centre, int16_t radius, ObjectPen pen) : ObjectClass(centre, radius, pen) {}

  bool HitTest(Point point) const override { return PickMiss(point) < 0; }
  void DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const override;
  std::optional<libstore::GraphicItem> WriteGraphicItem() const override;
};

class FILLED_CIRCLE : public ObjectClass<FILLED_CIRCLE, CIRCLE, ObjectClassId::FILLED_CIRCLE> {
 public:
  FILLED_CIRCLE(Point centre, int16_t radius, Color color)
      : ObjectClass(centre, radius, FillPen(ObjectClassId::FILLED_CIRCLE, color)) {}

  // Within a placed symbol it is filled with its own colour even when that is the background's.
  void Draw(EditView& view, DrawMode mode) const override;
};

// Runs counterclockwise from its start to its end, and all the way round when the two are equal.
class ARC : public ObjectClass<ARC, RoundShape, ObjectClassId::ARC> {
 public:
  ARC(Point centre, int16_t radius, int16_t start, int16_t end, ObjectPen pen)
      : ObjectClass(centre, radius, pen), start_angle_(start), end_angle_(end) {}

  int16_t StartAngle() const { return start_angle_; }
  void SetStartAngle(int angle) { start_angle_ = NormalizeAngle(angle); }
  int16_t EndAngle() const { return end_angle_; }
  void SetEndAngle(int angle) { end_angle_ = NormalizeAngle(angle); }
  int Sweep() const;
  LongPoint PointAt(int angle) const;

  bool HitTest(Point point) const override;
  void DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const override;
  bool RotateAbout(Point pivot, int angle, int snap_step) override;
  std::optional<libstore::GraphicItem> WriteGraphicItem() const override;

 private:
  int16_t start_angle_;
  int16_t end_angle_;
};

// How far an arc from `start` to `end` turns: all the way round when the two are equal.
int ArcSweep(int start, int end);

// The direction from one point to another, from -180 to 180. The constant that stands for pi is a
// little too large, so a right angle comes out a hair below 90.
double Direction(Point from, Point to);

}  // namespace objecteditor
