// The root of the things that a drawing is made of. Lengths are mils, and y grows upward.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "objecteditor/model/geometry.h"
#include "objecteditor/model/preferences.h"

namespace objecteditor {

class EditView;

enum class ObjectClassId {
  GEOMETRY = 0,
  TEXT = 1,
  LINE = 2,
  CIRCLE = 3,
  FILLED_CIRCLE = 4,
  POINT = 5,
  ARC = 6,
  RECTANGLE = 7,
  FILLED_RECTANGLE = 8,
  TRIANGLE = 9,
  FILLED_TRIANGLE = 10,
  POLYGON = 11,
  FILLED_POLYGON = 12,
  SYMBOL_INSTANCE = 14,
  BITMAP = 15,
  TEMPLATE_TEXT = 16,
  HOT_SPOT_POINT = 17,
};

// To erase is to draw in the background colour.
enum class DrawMode { kNormal, kErase };

// Where the objects of a placed symbol are drawn: turned, mirrored, scaled and moved, in that
// order.
struct Transform {
  LongPoint offset;
  int angle = 0;
  int16_t scale = libstore::kUnitScale;
  bool mirror = false;

  LongPoint Apply(Point point) const;
};

struct ObjectPen {
  Color color = kBlack;
  int16_t style = libstore::SOLID;
  int16_t width = 1;
  bool operator==(const ObjectPen&) const = default;
};

constexpr LongPoint Offset(Point from, Point to) { return {to.x - from.x, to.y - from.y}; }
// These three give none where the point would leave what can be stored.
constexpr std::optional<Point> Moved(Point point, LongPoint by) {
  return Narrow(LongPoint{point.x + by.x, point.y + by.y});
}
constexpr std::optional<Point> Snapped(Point point, int step) {
  return Narrow(RoundToMultiple(LongPoint{point.x, point.y}, step));
}
std::optional<Point> Rotated(Point point, Point pivot, int angle);

// Holds no point, so that the first one included is all it holds.
inline constexpr PageRect kEmptyBounds{INT16_MAX, INT16_MIN, INT16_MIN, INT16_MAX};
void Include(PageRect& bounds, Point point);

class GraphicObject {
 public:
  virtual ~GraphicObject() = default;

  // The reference point: a first corner, a centre, the start of a text.
  Point Position() const { return position_; }
  void SetPosition(Point position) { position_ = position; }

  // A deleted object stays in its block, so that undoing can bring it back.
  bool IsDeleted() const { return deleted_; }
  void SetDeleted() { deleted_ = true; }
  void ClearDeleted() { deleted_ = false; }

  virtual ObjectClassId ClassId() const = 0;
  int ObjectCategory() const { return 4; }
  std::string_view TypeName() const;
  // What the object counts for in an ObjectBlock.
  int Size() const;

  virtual bool HitTest(Point point) const = 0;
  // By the points that define the object. Radii and the extent of texts do not count.
  virtual void ExtendBounds(PageRect& bounds) const { Include(bounds, position_); }
  bool IsInsideRect(const PageRect& rect) const;
  // Whether all its coordinates could still be stored afterwards.
  bool CanMoveBy(LongPoint by) const;

  virtual void Draw(EditView& view, DrawMode mode) const { DrawTransformed(view, {}, mode); }
  virtual void DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const = 0;

  // These change the object only where all its coordinates can still be stored afterwards, and
  // say whether they have.
  virtual bool SnapToGrid(int step) { return TakePosition(Snapped(position_, step)); }
  virtual bool MoveBy(LongPoint by) { return TakePosition(Moved(position_, by)); }
  bool MoveTo(Point position) { return MoveBy(Offset(position_, position)); }
  // Only a rectangle heeds `snap_step`.
  virtual bool RotateAbout(Point pivot, int angle, int snap_step);

 protected:
  explicit GraphicObject(Point position) : position_(position) {}
  GraphicObject(const GraphicObject&) = default;
  GraphicObject& operator=(const GraphicObject&) = default;

  bool TakePosition(std::optional<Point> position) {
    if (position) position_ = *position;
    return position.has_value();
  }

 private:
  Point position_;
  bool deleted_ = false;
};

// An object with a pen: the base of every drawing class.
class GEOMETRY : public GraphicObject {
 public:
  const ObjectPen& Pen() const { return pen_; }
  Color GetColor() const { return pen_.color; }
  void SetColor(Color color) { pen_.color = color; }
  int16_t GetStyle() const { return pen_.style; }
  void SetStyle(int16_t style) { pen_.style = style; }
  int16_t GetWidth() const { return pen_.width; }
  void SetWidth(int16_t width) { pen_.width = width; }

  bool IsFilled() const;

  // What the copy tools place: always a live object of a class that a drawing can hold.
  virtual std::unique_ptr<GEOMETRY> Clone() const;
  // An exact copy, which Exchange can later put back.
  virtual std::unique_ptr<GEOMETRY> Snapshot() const = 0;
  virtual void Exchange(GEOMETRY& snapshot) = 0;

  // The stored form, with the points as they are. A bitmap has none.
  virtual std::optional<libstore::GraphicItem> WriteGraphicItem() const = 0;

 protected:
  GEOMETRY(Point position, ObjectPen pen) : GraphicObject(position), pen_(pen) {}
  libstore::GraphicItemHead ItemHead() const;

 private:
  ObjectPen pen_;
};

// The pen that the objects of a filled class start with.
ObjectPen FillPen(ObjectClassId id, Color color);

// Derives the drawing class `Self` from `Base`, with the operations that need its exact type.
template <typename Self, typename Base, ObjectClassId id>
class ObjectClass : public Base {
 public:
  ObjectClassId ClassId() const override { return id; }
  std::unique_ptr<GEOMETRY> Snapshot() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
  void Exchange(GEOMETRY& snapshot) override {
    std::swap(static_cast<Self&>(*this), dynamic_cast<Self&>(snapshot));
  }

 protected:
  using Base::Base;
};

}  // namespace objecteditor
