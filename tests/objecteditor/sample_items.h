// Stored drawing items for tests and benchmarks, with the heads that the editor writes.
#pragma once

#include <ostream>

#include "libstore/library.h"
#include "platform/system/format.h"

namespace libstore {

inline void PrintTo(const Point& point, std::ostream* out) {
  *out << platform::Format("(%d, %d)", point.x, point.y);
}

inline void PrintTo(const GraphicItem& item, std::ostream* out) {
  platform::ByteWriter bytes;
  EncodeGraphicItem(bytes, item);
  // Shows the item as the signed 16-bit words of its stored form. An odd last byte is left out of
  // the message, though not out of a comparison.
  platform::ByteReader words(bytes.Data());
  while (words.Remaining() > 1) *out << words.I16() << ' ';
}

}  // namespace libstore

namespace objecteditor::sample {

using Kind = libstore::GraphicItemKind;
using Item = libstore::GraphicItem;
using Items = std::vector<Item>;
using libstore::Point;

inline Item Shape(Kind kind, Point first, std::vector<Point> further = {}) {
  // The style is part of the head and so of a comparison: a filled polygon expected with SOLID
  // would not equal a saved one.
  const int16_t style = kind == Kind::FILLED_POLYGON ? libstore::DASH : libstore::SOLID;
  return {{kind, 0, style, 1, first}, libstore::PointsTail{std::move(further)}};
}
inline Item Line(Point from, Point to) { return Shape(Kind::LINE, from, {to}); }
inline Item Circle(Point centre, int16_t radius, Kind kind = Kind::CIRCLE) {
  return {{kind, 0, 0, 1, centre}, libstore::CircleTail{radius}};
}
inline Item Arc(Point centre, int16_t radius, int16_t start, int16_t end) {
  return {{Kind::ARC, 0, 0, 1, centre}, libstore::ArcTail{radius, start, end}};
}
inline Item Text(Point start, libstore::TextTail tail, int16_t style = 0) {
  // The weight goes into the head as the pen width too, so a tail with weight 15 gives a head of
  // width 15.
  return {{Kind::TEXT, 0, style, tail.weight, start}, tail};
}
inline Item Text(Point start, std::string text) { return Text(start, {125, 0, {}, 1, text}); }
inline Item Instance(Point at, std::string name, int16_t angle = 0, int32_t scale = 1024) {
  return {{Kind::SYMBOL, 0xFFFFFF, 0, 1, at}, libstore::SymbolTail{name, angle, scale}};
}
inline Item Bitmap(Point corner) {
  // Two pixels of 4 bits fill one byte, so the two rows take the two bytes given.
  return {{Kind::BITMAP, 0, 0, 0, corner}, libstore::BitmapTail{2, 2, 4, "\x9A\xC0"}};
}
// Works on its own copy and keeps kind, point and tail. The weight in a text's tail stays as it
// was, so that head and tail can differ afterwards.
inline Item WithPen(Item item, libstore::Color color, int16_t style, int16_t width) {
  item.head = {item.head.kind, color, style, width, item.head.point};
  return item;
}

// One item of each kind that the editor saves, in a square of 200 mils. Places the symbol PART.
inline Items EveryKind(Point corner = {}) {
  // The sums are made as int and then cut to 16 bits, so corner plus 200 has to stay within 32767.
  const auto at = [&](int x, int y) { return Point{int16_t(corner.x + x), int16_t(corner.y + y)}; };
  const std::vector<Point> pentagon{at(150, 0), at(200, 90), at(100, 200), at(0, 90)};
  // The order counts, since tests compare whole lists. A library from which these items are loaded
  // needs a symbol PART, even an empty one, or the user is told that it is missing.
  return {WithPen(Line(at(0, 0), at(200, 150)), 0x0000FF, libstore::DOT, 5),
          Arc(at(100, 100), 90, 270, 45),
          Circle(at(100, 100), 70),
          Text(at(0, 40), {125, 30, libstore::TextJustification::Right, 15, "Q1"}, 1),
          Shape(Kind::POLYGON, at(50, 0), pentagon),
          Shape(Kind::FILLED_POLYGON, at(50, 0), pentagon),
          Instance(at(100, 0), "PART", 90, -2048),
          Circle(at(100, 100), 30, Kind::FILLED_CIRCLE),
          Shape(Kind::TRIANGLE, at(0, 0), {at(200, 0), at(100, 200)}),
          Shape(Kind::FILLED_TRIANGLE, at(0, 0), {at(100, 0), at(50, 100)}),
          Shape(Kind::RECTANGLE, at(0, 200), {at(200, 0)}),
          Shape(Kind::FILLED_RECTANGLE, at(0, 100), {at(100, 0)}),
          Shape(Kind::POINT, at(10, 10))};
}

inline libstore::Library OpenLibrary(const std::string& path) {
  // Takes the library out of the result of Open, which has to have succeeded.
  return std::move(*libstore::Library::Open(path, platform::Access::ReadWrite));
}
inline libstore::Library NewLibrary(const std::string& path) {
  (void)libstore::CreateEmptyLibrary(path);
  return OpenLibrary(path);
}
// A record of the same name gives way to the new one, so a test can put an object twice.
inline void Put(libstore::Library& library, const auto& record) {
  (void)*library.Append(record, libstore::DuplicateRule::Replace);
}
inline void PutSymbol(libstore::Library& library, std::string name, Items items) {
  Put(library, libstore::SymbolRecord{std::move(name), std::move(items)});
}
template <typename Record = libstore::SymbolRecord>
Record Stored(libstore::Library& library, const std::string& name) {
  // Two results are unwrapped, that of the lookup and then the record in it, so the name has to be
  // in the library already.
  return library.Lookup<Record>(name)->value();
}

}  // namespace objecteditor::sample
