/*
 * Converts drawing items to and from their stored form, a common head followed by a tail that
 * depends on the kind. Decoding reads the head first, as its kind decides how the tail is read.
 * Encoding picks an EncodeTail by the tail's type and then checks that type against the kind.
 * Failures are recorded in the reader or writer, so a caller must check that before using the
 * result.
 */
#include "libstore/graphic_item.h"

#include <algorithm>
#include <array>
#include <optional>

namespace libstore {
namespace {

using platform::ByteReader;
using platform::ByteWriter;
using enum GraphicItemKind;

// Room for 31 characters and an ending zero.
constexpr size_t kTextFieldWidth = 32;
using VertexSlots = std::array<Point, kMaxPolygonVertices - 1>;

// How many points follow the head, for the kinds that always have as many.
std::optional<size_t> FixedPointCount(GraphicItemKind kind) {
  switch (kind) {
    case POINT: return 0;
    case LINE:
    case RECTANGLE:
    case FILLED_RECTANGLE: return 1;
    case TRIANGLE:
    case FILLED_TRIANGLE: return 2;
    default: return std::nullopt;
  }
}

bool IsPolygon(GraphicItemKind kind) { return kind == POLYGON || kind == FILLED_POLYGON; }
bool IsCircle(GraphicItemKind kind) { return kind == CIRCLE || kind == FILLED_CIRCLE; }

std::string DecodeText(ByteReader& in) {
  const std::string_view text = in.Text(kTextFieldWidth);
  // A text that fills all 32 bytes has no ending zero.
  if (text.size() == kTextFieldWidth) in.Fail();
  return std::string(text);
}

PointsTail DecodePolygon(ByteReader& in) {
  // The count includes the head's point, so 4 means three points here. All seven x values come
  // before the seven y values, and unused slots are read too, so that the reader ends up behind
  // the polygon.
  const int count = in.I16();
  VertexSlots slots;
  for (Point& slot : slots) slot.x = in.I16();
  for (Point& slot : slots) slot.y = in.I16();
  if (count >= 1 && size_t(count) <= kMaxPolygonVertices) {
    return {{slots.begin(), slots.begin() + (count - 1)}};
  }
  in.Fail();
  return {};
}

BitmapTail DecodeBitmap(ByteReader& in) {
  BitmapTail bitmap{in.I16(), in.I16(), in.I16()};
  if (!bitmap.HasValidSize()) in.Fail();
  bitmap.pixels = in.Bytes(bitmap.ByteCount());
  return bitmap;
}

decltype(GraphicItem::tail) DecodeTail(ByteReader& in, GraphicItemKind kind) {
  // This tests whether there is a count, not its value: a POINT has the count 0 and gets an empty
  // tail.
  if (const auto count = FixedPointCount(kind)) {
    PointsTail tail{std::vector<Point>(*count)};
    for (Point& point : tail.points) point = ReadPoint(in);
    return tail;
  }
  if (IsPolygon(kind)) return DecodePolygon(in);
  if (IsCircle(kind)) return CircleTail{in.I16()};
  switch (kind) {
    case ARC: return ArcTail{in.I16(), in.I16(), in.I16()};
    case TEXT:
      // Braces make the reads run from left to right, which parentheses would not guarantee.
      return TextTail{in.I16(), in.I16(), TextJustification{in.I16()}, in.I16(), DecodeText(in)};
    case SYMBOL: return SymbolTail{DecodeText(in), in.I16(), in.I32()};
    case BITMAP: return DecodeBitmap(in);
    default: in.Fail(); return {};
  }
}

// Each EncodeTail says whether its tail suits the kind.

bool EncodeTail(ByteWriter& out, GraphicItemKind kind, const PointsTail& tail) {
  if (!IsPolygon(kind)) {
    for (const Point point : tail.points) WritePoint(out, point);
    // A kind without a fixed count gives nullopt, which equals no size, so points under CIRCLE are
    // refused.
    return FixedPointCount(kind) == tail.points.size();
  }
  // Points start as zeros, so the slots beyond the last vertex are stored as zeros.
  VertexSlots slots;
  if (tail.points.size() > slots.size()) return false;
  std::ranges::copy(tail.points, slots.begin());
  out.I16(tail.points.size() + 1);
  for (const Point slot : slots) out.I16(slot.x);
  for (const Point slot : slots) out.I16(slot.y);
  return true;
}

bool EncodeTail(ByteWriter& out, GraphicItemKind kind, const CircleTail& tail) {
  out.I16(tail.radius);
  return IsCircle(kind);
}

bool EncodeTail(ByteWriter& out, GraphicItemKind kind, const ArcTail& tail) {
  out.I16(tail.radius).I16(tail.start_angle).I16(tail.end_angle);
  return kind == ARC;
}

bool EncodeTail(ByteWriter& out, GraphicItemKind kind, const TextTail& tail) {
  out.I16(tail.height).I16(tail.angle).I16(int16_t(tail.justification)).I16(tail.weight);
  out.Text(tail.text, kTextFieldWidth);
  return kind == TEXT;
}

bool EncodeTail(ByteWriter& out, GraphicItemKind kind, const SymbolTail& tail) {
  out.Text(tail.name, kTextFieldWidth).I16(tail.angle).I32(tail.scale);
  return kind == SYMBOL;
}

bool EncodeTail(ByteWriter& out, GraphicItemKind kind, const BitmapTail& tail) {
  out.I16(tail.width).I16(tail.height).I16(tail.bits_per_pixel).Bytes(tail.pixels);
  return kind == BITMAP && tail.HasValidSize() && tail.pixels.size() == tail.ByteCount();
}

}  // namespace

bool BitmapTail::HasValidSize() const {
  // A row must fill whole bytes: 12 pixels of 4 bits take 6 bytes, but 12 pixels of 1 bit are
  // refused. The limit is on the bits of the whole bitmap, not its bytes, and the product is made
  // in 64 bits so that it can't overflow first.
  const int bits = bits_per_pixel;
  return (bits == 1 || bits == 2 || bits == 4 || bits == 8) && width >= 0 && height >= 0 &&
         width * bits % 8 == 0 && platform::Fits16(int64_t{width} * height * bits);
}

Point ReadPoint(ByteReader& in) { return {in.I16(), in.I16()}; }

void WritePoint(ByteWriter& out, Point point) { out.I16(point.x).I16(point.y); }

GraphicItem DecodeGraphicItem(ByteReader& in) {
  // The enum can hold any 16-bit code, so an unknown one gets as far as DecodeTail, which fails
  // the reader.
  const GraphicItemHead head{GraphicItemKind{in.I16()}, in.U32(), in.I16(), in.I16(),
                             ReadPoint(in)};
  return {head, DecodeTail(in, head.kind)};
}

void EncodeGraphicItem(ByteWriter& out, const GraphicItem& item) {
  const GraphicItemHead& head = item.head;
  out.I16(int16_t(head.kind)).U32(head.color).I16(head.style).I16(head.width);
  WritePoint(out, head.point);
  const auto encode = [&](const auto& tail) { return EncodeTail(out, head.kind, tail); };
  if (!std::visit(encode, item.tail)) out.Fail();
}

}  // namespace libstore
