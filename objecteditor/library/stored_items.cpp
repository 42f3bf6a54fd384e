/*
 * Converts between the decoded items of a library record and live drawing objects. On reading, the
 * type of an item's tail selects a Build overload and the kind in its head then selects the class,
 * while symbol items go through the symbol cache, which may in turn read further records. On
 * writing, shifted copies of the objects produce the items, so the drawing itself stays as it is.
 */
#include "objecteditor/library/stored_items.h"

#include "objecteditor/model/bitmap.h"
#include "objecteditor/model/round_shapes.h"
#include "objecteditor/model/shapes.h"
#include "objecteditor/model/text.h"

namespace objecteditor {
namespace {

using Object = std::unique_ptr<GEOMETRY>;
using Kind = libstore::GraphicItemKind;
using libstore::GraphicItemHead;
using std::make_unique;

ObjectPen PenOf(const GraphicItemHead& head) { return {head.color, head.style, head.width}; }

// The head holds the first point and the tail the others. They are not counted here: a triangle
// needs two in the tail, a line or rectangle one. A kind without a case of its own becomes a
// POINT.
Object Build(const GraphicItemHead& head, const libstore::PointsTail& tail) {
  const Point first = head.point;
  const std::vector<Point>& more = tail.points;
  switch (head.kind) {
    case Kind::LINE: return make_unique<LINE>(first, more[0], PenOf(head));
    case Kind::RECTANGLE: return make_unique<RECTANGLE>(first, more[0], PenOf(head));
    case Kind::FILLED_RECTANGLE: return make_unique<FILLED_RECTANGLE>(first, more[0], head.color);
    case Kind::TRIANGLE: return make_unique<TRIANGLE>(first, more[0], more[1], PenOf(head));
    case Kind::FILLED_TRIANGLE:
      return make_unique<FILLED_TRIANGLE>(first, more[0], more[1], head.color);
    case Kind::POLYGON: return make_unique<POLYGON>(first, more, PenOf(head));
    case Kind::FILLED_POLYGON: return make_unique<FILLED_POLYGON>(first, more, head.color);
    default: return make_unique<POINT>(first, head.color);
  }
}

// With this tail, a kind other than CIRCLE is taken as the filled one.
Object Build(const GraphicItemHead& head, const libstore::CircleTail& tail) {
  if (head.kind == Kind::CIRCLE) return make_unique<CIRCLE>(head.point, tail.radius, PenOf(head));
  return make_unique<FILLED_CIRCLE>(head.point, tail.radius, head.color);
}

Object Build(const GraphicItemHead& head, const libstore::ArcTail& tail) {
  return make_unique<ARC>(head.point, tail.radius, tail.start_angle, tail.end_angle, PenOf(head));
}

// A weight of 0 leaves the width as the constructor set it.
Object Build(const GraphicItemHead& head, const libstore::TextTail& tail) {
  auto text = make_unique<TEXT>(
      tail.text, TextAttribute{head.point, tail.height, tail.angle, tail.justification, head.color,
                               static_cast<uint8_t>(head.style)});
  // An item's weight is wider than an attribute's.
  if (tail.weight != 0) text->SetWidth(tail.weight);
  return text;
}

Object Build(const GraphicItemHead& head, const libstore::BitmapTail& tail) {
  return make_unique<BITMAP>(head.point, tail);
}

}  // namespace

Object ReadGraphicItem(const libstore::GraphicItem& item, SymbolCache& symbols) {
  // FindSymbol never gives null, so an item whose symbol is missing still becomes an instance,
  // with an empty node behind it.
  const auto place = [&](const libstore::SymbolTail& tail) -> Object {
    return make_unique<SYMBOL_INSTANCE>(symbols.FindSymbol(tail.name), item.head.point, tail.angle,
                                        platform::Narrow16(tail.scale));
  };
  const auto build = [&](const auto& tail) { return Build(item.head, tail); };
  // For a SymbolTail the exact match `place` wins over the generic `build`; the other tails go to
  // their Build overload.
  return std::visit(platform::Overloaded{place, build}, item.tail);
}

std::vector<libstore::GraphicItem> WriteObjects(const ObjectStore& objects, Point origin,
                                                platform::User& user) {
  std::vector<libstore::GraphicItem> items;
  for (const GEOMETRY& object : objects.LiveObjects()) {
    // The move is made on a copy. With the origin at (2000, 15000), an object at (2100, 15000) is
    // written at (100, 0).
    const Object moved = object.Snapshot();
    moved->MoveBy(Offset(origin, {}));
    if (auto item = moved->WriteGraphicItem()) {
      items.push_back(std::move(*item));
    } else {
      user.Tell({"Bitmaps are not saved in library", platform::Icon::Information, "Warning"});
    }
  }
  return items;
}

platform::Message DrawingFullMessage() {
  return {"Cannot allocate drawing page memory", platform::Icon::Stop, "Memory Error"};
}

}  // namespace objecteditor
