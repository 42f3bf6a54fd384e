// Builders for the older product's files, byte by byte from their layouts. They share nothing with
// the converter's readers. Places are in 1/80 inch with y downward.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/system/bytes.h"

namespace test {

enum class Stroke { Solid, Thick, Dotted, Dashed };

// One object of a library. Most places are bytes, which count from the last Origin.
class LegacyObjectBuilder {
 public:
  enum Parameter {
    kNamePlace = 1,
    kDesignatorPlace = 2,
    kValuePlace = 3,  // to 6
    kDescriptor = 7,  // to 10
    kDescription = 8,
    kBody = 27,
  };
  enum Stub {
    kAcross = 6,
    kDown = 7,
    kBubbleRight = 17,
    kBubbleLeft = 18,
    kBubbleTop = 19,
    kBubbleBottom = 20,
  };
  enum Side { kLeft, kRight, kTop, kBottom };

  explicit LegacyObjectBuilder(int width = 0, int height = 0);

  LegacyObjectBuilder& Origin(int x, int y);
  LegacyObjectBuilder& LineAcross(int x, int y, int x2, Stroke stroke = Stroke::Solid);
  LegacyObjectBuilder& LineDown(int x, int y, int y2, Stroke stroke = Stroke::Solid);
  // The two diagonals of a rectangle: from (x, y), and from (x, y2).
  LegacyObjectBuilder& FallingLine(int x, int y, int x2, int y2);
  LegacyObjectBuilder& RisingLine(int x, int y, int x2, int y2);
  // `numbers` is "radius,angle,angle".
  LegacyObjectBuilder& Arc(int x, int y, std::string_view numbers);
  LegacyObjectBuilder& Text(int x, int y, std::string_view text);
  LegacyObjectBuilder& VerticalText(int x, int y, int step, std::string_view text);
  LegacyObjectBuilder& Place(int parameter, int x, int y);
  LegacyObjectBuilder& Value(int parameter, std::string_view value);
  LegacyObjectBuilder& Nested(int x, int y, std::string_view name);
  // A pin whose point is (x, y). `text` is its attribute letter and its number, or "@" and a net.
  LegacyObjectBuilder& Pin(Side side, int x, int y, std::string_view text);
  LegacyObjectBuilder& Stubs(Stub stub, int x, int y, int count);
  LegacyObjectBuilder& Picture(int x, int y, std::string_view pen_moves);
  LegacyObjectBuilder& Raw(std::string_view bytes);

  std::string Bytes() const;

 private:
  LegacyObjectBuilder& Short(int tag, int x, int y, int last);
  LegacyObjectBuilder& Counted(int tag, int x, int y, std::string_view rest);

  platform::ByteWriter out_;
};

class LegacyLibraryBuilder {
 public:
  LegacyLibraryBuilder& Add(std::string name, const LegacyObjectBuilder& object);
  LegacyLibraryBuilder& AddRaw(std::string name, std::string bytes);

  std::string Bytes() const;

 private:
  struct Object {
    std::string name;
    std::string bytes;
  };
  std::vector<Object> objects_;
};

// A page's places are unsigned.
class LegacyPageBuilder {
 public:
  enum TextSize { kNormal, kLarge, kSmall };

  // In mils, of which the file keeps whole tenths of an inch.
  explicit LegacyPageBuilder(int width = 10000, int height = 7500);

  // `text` is "name,designator,values...", then a backslash, the orientation and the section.
  LegacyPageBuilder& Part(int x, int y, std::string_view text);
  // Stored as a vertical piece when x stays the same, else as a horizontal one.
  LegacyPageBuilder& Wire(int x, int y, int x2, int y2);
  LegacyPageBuilder& Line(int x, int y, int x2, int y2, Stroke stroke = Stroke::Solid);
  LegacyPageBuilder& RisingLine(int x, int y, int x2, int y2);
  // A net's name, whose connection lies (dx, dy) from its place.
  LegacyPageBuilder& Generator(int x, int y, int dx, int dy, std::string_view text);
  LegacyPageBuilder& Text(int x, int y, std::string_view text, int size = kNormal);
  LegacyPageBuilder& VerticalText(int x, int y, std::string_view text, int size = kNormal);
  LegacyPageBuilder& Raw(std::string_view bytes);

  std::string Bytes() const;

 private:
  LegacyPageBuilder& Record(int code, std::initializer_list<int> words, std::string_view rest = {});

  platform::ByteWriter out_;
};

}  // namespace test
