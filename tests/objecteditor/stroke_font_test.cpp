/*
 * Compares the strokes of texts with known coordinates. The height scales glyphs designed for 100
 * units, after which they are slanted, turned and moved to the position. The tests cover the end
 * point shared by drawing and measuring, the codes in angle brackets, and the glyph table itself.
 */
#include "objecteditor/drawing/stroke_font.h"

#include <gmock/gmock.h>

#include "objecteditor/drawing/glyphs.h"
#include "tests/support/sandbox.h"

namespace objecteditor {
namespace {

using testing::Contains;
using testing::IsEmpty;

std::vector<Stroke> Strokes(std::string_view text, const TextLayout& layout = {.height = 100}) {
  std::vector<Stroke> strokes;
  DrawStrokeText(text, layout, strokes);
  return strokes;
}

// The end is where the next character would go. A is 90 wide and B 80, hence 170 for AB. A line
// break goes down 160 and keeps x, so A, break, A ends at 180, or at 140 when slanted, a quarter
// of 160 further left.
TEST(StrokeFont, DrawingAndMeasuringEndAtTheSamePoint) {
  const struct {
    std::string text;
    TextLayout layout;
    LongPoint end;
  } kCases[] = {
      {"AB", {{}, 0, 100}, {170, 0}},
      {"AB", {{10, 20}, 90, 100}, {10, 190}},
      {"AB", {{}, 180, 125}, {-213, 0}},
      {" _.iI14W%<d>0", {{}, 0, 100}, {75 + 95 + 27 + 30 + 30 + 50 + 80 + 110 + 120 + 60 + 70, 0}},
      {"A\nA", {{}, 0, 100}, {180, -160}},
      {"A\nA", {{}, 0, 100, true}, {140, -160}},
      {"\xC8\xC9", {{}, 0, 100}, {-30, 50}},
      {"|\x95<u><u>", {{5, 5}, 0, 100}, {5, 5}},
      {"AB", {{5, 5}, 0, 0}, {5, 5}},
      {std::string(250, 'W'), {{}, 30, 32000}, {7620800, 4400000}},
  };
  for (const auto& [text, layout, end] : kCases) {
    std::vector<Stroke> strokes;
    EXPECT_EQ(DrawStrokeText(text, layout, strokes), end) << text;
    EXPECT_EQ(MeasureStrokeText(text, layout), end) << text;
  }
}

TEST(StrokeFont, PlacesSlantsAndTurnsItsStrokes) {
  EXPECT_THAT(Strokes("A"), Contains(Stroke{{13, 30}, {56, 30}}));
  EXPECT_THAT(Strokes("A", {{}, 0, 100, true}), Contains(Stroke{{6, 5}, {59, 95}}));
  // At 270 degrees up becomes right: the heights 95 and 5, doubled for height 200, give x = 1190
  // and 1010.
  EXPECT_EQ(Strokes(" I", {{1000, 0}, 270, 200}),
            (std::vector<Stroke>{{{1190, -159}, {1010, -159}}}));
  EXPECT_THAT(Strokes(" _|\r"), IsEmpty());
}

TEST(StrokeFont, RulesRunFromCodeToCodeOrToTheEnd) {
  EXPECT_THAT(Strokes("<u>AB<u>C"), Contains(Stroke{{-9, -9}, {160, -9}}));
  EXPECT_THAT(Strokes("<o><s>AB"),
              testing::IsSupersetOf({Stroke{{-9, 110}, {160, 110}}, Stroke{{-9, 50}, {160, 50}}}));
  // The rule is drawn last. Its margins do not grow with the height, and it is not slanted: 4 * 90
  // - 10 = 350.
  EXPECT_EQ(Strokes("<o>A", {{}, 0, 400, true}).back(), (Stroke{{-9, 410}, {350, 410}}));
}

TEST(StrokeFont, CodesStandForOtherCharacters) {
  const test::FakeClock clock;
  EXPECT_EQ(Strokes("<D> <T>"), Strokes("03/07/24 09:05:30"));
  EXPECT_EQ(Strokes("<d><p><c>"), Strokes("\x7F\x80\x81"));
  // Of an unknown code only the bracket is drawn.
  EXPECT_EQ(Strokes("<x>A"), Strokes("<A"));
  // The bar has neither strokes nor width. It breaks up what might be a code, so both texts here
  // are drawn as they are written.
  EXPECT_EQ(Strokes("<ab><o"), Strokes("<|ab><|o"));
}

TEST(StrokeFont, EveryGlyphKeepsToItsCell) {
  int glyphs = 0;
  for (int code = 0; code < 256; ++code) {
    const StrokeShape* shape = FindStrokeShape(static_cast<uint8_t>(code));
    if (!shape) continue;
    ++glyphs;
    const bool capital_or_digit = (code >= 'A' && code <= 'Z') || std::isdigit(code);
    for (const auto& [point, draws] : shape->moves) {
      EXPECT_TRUE(point.x >= 0 && point.x <= shape->advance.x - 15) << code;
      EXPECT_TRUE(point.y >= (capital_or_digit ? 5 : -25)) << code;
      // Nothing reaches the overline, which runs 10 above the height of the text.
      EXPECT_TRUE(point.y <= (capital_or_digit ? 95 : 105)) << code;
    }
  }
  // Notices a glyph that is lost from the table, which the loop would pass over.
  EXPECT_EQ(glyphs, 133);
}

}  // namespace
}  // namespace objecteditor
