/*
 * Looks up each object's name, size, stored kind and filled flag in one table by its
 * ObjectClassId, so these need no virtual methods of their own. The bounds tests gather an
 * object's points through the virtual ExtendBounds and compare the box with a rectangle. Points
 * are turned and moved in 64 bits and narrowed at the end, so a position that cannot be stored is
 * refused and the object stays as it was.
 */
#include "objecteditor/model/graphic_object.h"

namespace objecteditor {
namespace {

using Kind = libstore::GraphicItemKind;

// An entry's place in kClasses must equal the number of its ObjectClassId. The empty entry keeps
// the place of 13, which no id uses. Kind::None marks a class with no stored kind of its own.
struct ClassTraits {
  std::string_view name;
  int size = 0;
  Kind stored_as = Kind::None;
  bool filled = false;
};

// By ObjectClassId.
constexpr ClassTraits kClasses[] = {
    {"GEOMETRY", 19},
    {"TEXT", 34, Kind::TEXT},
    {"LINE", 23, Kind::LINE},
    {"CIRCLE", 21, Kind::CIRCLE},
    {"FILLED CIRCLE", 21, Kind::FILLED_CIRCLE, true},
    {"POINT", 19, Kind::POINT},
    {"ARC", 25, Kind::ARC},
    {"RECTANGLE", 23, Kind::RECTANGLE},
    {"FILLED RECTANGLE", 23, Kind::FILLED_RECTANGLE, true},
    {"TRIANGLE", 27, Kind::TRIANGLE},
    {"FILLED TRIANGLE", 27, Kind::FILLED_TRIANGLE, true},
    {"POLYGON", 53, Kind::POLYGON},
    {"FILLED POLYGON", 53, Kind::FILLED_POLYGON, true},
    {},
    {"SYMBOL_INSTANCE", 29, Kind::SYMBOL},
    {"BITMAP", 27},
    {"TEXT", 34},
    {"POINT", 19},
};

const ClassTraits& TraitsOf(const GraphicObject& object) {
  return kClasses[static_cast<int>(object.ClassId())];
}

}  // namespace

// The result stays in 64 bits and may lie off the page. With angle 0, mirror, scale 512 and offset
// (1000, 1000), the point (100, 50) becomes (-100, 50), then (-50, 25), then (950, 1025).
LongPoint Transform::Apply(Point point) const {
  LongPoint turned = angle == 0 ? Widen(point) : RotatePointLong(Widen(point), angle);
  if (mirror) turned.x = -turned.x;
  return {offset.x + turned.x * scale / libstore::kUnitScale,
          offset.y + turned.y * scale / libstore::kUnitScale};
}

std::optional<Point> Rotated(Point point, Point pivot, int angle) {
  return Moved(pivot, RotatePointLong(Offset(pivot, point), angle));
}

void Include(PageRect& bounds, Point point) {
  bounds.left = std::min<int>(bounds.left, point.x);
  bounds.right = std::max<int>(bounds.right, point.x);
  bounds.bottom = std::min<int>(bounds.bottom, point.y);
  bounds.top = std::max<int>(bounds.top, point.y);
}

std::string_view GraphicObject::TypeName() const { return TraitsOf(*this).name; }

int GraphicObject::Size() const { return TraitsOf(*this).size; }

bool GraphicObject::IsInsideRect(const PageRect& rect) const {
  PageRect bounds = kEmptyBounds;
  ExtendBounds(bounds);
  return rect.left <= bounds.left && bounds.right <= rect.right && rect.bottom <= bounds.bottom &&
         bounds.top <= rect.top;
}

// Moves the limits of the page back instead of moving the object forward. For a move of 1000 to
// the right, every point must now lie at 31767 or less.
bool GraphicObject::CanMoveBy(LongPoint by) const {
  const auto back = [](int limit, int64_t distance) { return static_cast<int>(limit - distance); };
  return IsInsideRect(
      {back(INT16_MIN, by.x), back(INT16_MAX, by.y), back(INT16_MAX, by.x), back(INT16_MIN, by.y)});
}

bool GraphicObject::RotateAbout(Point pivot, int angle, int) {
  return TakePosition(Rotated(position_, pivot, angle));
}

bool GEOMETRY::IsFilled() const { return TraitsOf(*this).filled; }

// A snapshot copies the deleted mark too, so it is cleared here. A filled copy keeps its colour
// but goes back to the style and width its class starts with.
std::unique_ptr<GEOMETRY> GEOMETRY::Clone() const {
  std::unique_ptr<GEOMETRY> clone = Snapshot();
  clone->ClearDeleted();
  if (IsFilled()) clone->pen_ = FillPen(ClassId(), pen_.color);
  return clone;
}

libstore::GraphicItemHead GEOMETRY::ItemHead() const {
  return {TraitsOf(*this).stored_as, pen_.color, pen_.style, pen_.width, Position()};
}

ObjectPen FillPen(ObjectClassId id, Color color) {
  return {color, id == ObjectClassId::FILLED_POLYGON ? libstore::DASH : libstore::SOLID};
}

}  // namespace objecteditor
