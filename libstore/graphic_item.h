// The items that the drawing of a symbol or a template is made of, and their stored form.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/system/bytes.h"

namespace libstore {

// 0x00BBGGRR.
using Color = uint32_t;

// Mils from the object's origin, y upward.
struct Point {
  int16_t x = 0;
  int16_t y = 0;
  bool operator==(const Point&) const = default;
};

// The codes are plain numbers in the file, and a stored one may be none of those named here.
enum LineStyle : int16_t { SOLID, DASH, DOT, DASH_DOT, DASH_DOT_DOT };
enum TextStyle : int16_t { kUpright = 0, kItalic = 1 };
enum TextWeight : int16_t { kNormalWeight = 0, kBold = 15 };
enum class TextJustification : int16_t { Left, Right, Center, Middle, Pivot };

enum class GraphicItemKind : int16_t {
  None = 0,
  LINE = 1,
  ARC = 2,
  CIRCLE = 3,
  TEXT = 4,
  POLYGON = 5,
  FILLED_POLYGON = 6,
  SYMBOL = 7,
  FILLED_CIRCLE = 8,
  TRIANGLE = 9,
  FILLED_TRIANGLE = 10,
  RECTANGLE = 11,
  FILLED_RECTANGLE = 12,
  POINT = 13,
  BITMAP = 15,
};

inline constexpr size_t kMaxNameLength = 31;
inline constexpr size_t kMaxItemTextLength = 31;
inline constexpr size_t kMaxPolygonVertices = 8;
inline constexpr int kUnitScale = 1024;

struct GraphicItemHead {
  GraphicItemKind kind = GraphicItemKind::POINT;
  Color color = 0;
  int16_t style = 0;  // a LineStyle; for TEXT a TextStyle
  int16_t width = 0;
  Point point;
  bool operator==(const GraphicItemHead&) const = default;
};

// The points after the head's: one of a line or a rectangle, two of a triangle, up to seven of a
// polygon, and none of a POINT.
struct PointsTail {
  std::vector<Point> points;
  bool operator==(const PointsTail&) const = default;
};

struct CircleTail {
  int16_t radius = 0;
  bool operator==(const CircleTail&) const = default;
};

struct ArcTail {
  int16_t radius = 0;
  int16_t start_angle = 0;
  int16_t end_angle = 0;
  bool operator==(const ArcTail&) const = default;
};

struct TextTail {
  int16_t height = 0;
  int16_t angle = 0;
  TextJustification justification = TextJustification::Left;
  int16_t weight = 0;
  std::string text;
  bool operator==(const TextTail&) const = default;
};

struct SymbolTail {
  std::string name;
  int16_t angle = 0;
  int32_t scale = kUnitScale;  // readers use its low 16 bits
  bool operator==(const SymbolTail&) const = default;
};

struct BitmapTail {
  int16_t width = 0;
  int16_t height = 0;
  int16_t bits_per_pixel = 0;
  std::string pixels;  // rows from the top without padding, the leftmost pixel in the high bits
  bool operator==(const BitmapTail&) const = default;

  // Whether the format allows these dimensions.
  bool HasValidSize() const;
  size_t ByteCount() const { return int64_t{width} * height * bits_per_pixel / 8; }
};

struct GraphicItem {
  GraphicItemHead head;
  std::variant<PointsTail, CircleTail, ArcTail, TextTail, SymbolTail, BitmapTail> tail;
  bool operator==(const GraphicItem&) const = default;
};

Point ReadPoint(platform::ByteReader& in);
void WritePoint(platform::ByteWriter& out, Point point);

// An unknown kind, or a size that the format does not allow, fails the reader.
GraphicItem DecodeGraphicItem(platform::ByteReader& in);
// A tail that does not suit the kind, or does not fit, fails the writer.
void EncodeGraphicItem(platform::ByteWriter& out, const GraphicItem& item);

}  // namespace libstore
