/*
 * Checks how the drawing entries of an older library object become graphic items. Most tests build
 * an object, convert a whole library that holds it, and compare the items read back from the
 * written file with a list made by the small helpers below. The comparison includes the order of
 * the items. Lengths grow by 12.5 and the vertical axis turns over, so 8 units down become -100.
 */
#include "converter/library/pen_picture.h"
#include "tests/converter/fixtures.h"

namespace converter {
namespace {

using namespace libstore;
using enum GraphicItemKind;
using Items = std::vector<GraphicItem>;
using test::Stroke;

GraphicItem Line(Point from, Point to, int16_t style = SOLID, int16_t width = 1) {
  return {{LINE, 0, style, width, from}, PointsTail{{to}}};
}
GraphicItem Circle(Point centre, int16_t radius = 35) {
  return {{CIRCLE, 0, SOLID, 1, centre}, CircleTail{radius}};
}
GraphicItem Arc(Point centre, ArcTail tail) { return {{ARC, 0, SOLID, 1, centre}, tail}; }
GraphicItem Symbol(Point at, std::string name) {
  return {{SYMBOL, 0, 0, 0, at}, SymbolTail{name, 0, 1024}};
}
GraphicItem Text(Point at, std::string text) {
  return {{TEXT, 0xFF, 0, 0, at}, TextTail{.height = 125, .text = text}};
}

// ItemsOf stores its object as "S" and converts everything gathered in `parts`, so objects that a
// test adds beforehand end up in the same library and can be referred to.
struct Drawings : LibraryTest {
  Items ItemsOf(const Object& object) {
    parts.Add("S", object);
    Convert();
    return Read<SymbolRecord>("S").items;
  }
};

// Fractions are dropped towards zero: 3 becomes 37, not 37.5. The origin is added before scaling,
// so x = 8 with the origin at -11 gives -3 and then -37, and 800 down gives -10000.
TEST_F(Drawings, Lines) {
  EXPECT_EQ(
      ItemsOf(Object()
                  .LineAcross(3, 3, 8)
                  .LineAcross(0, 0, 8, Stroke::Thick)
                  .LineAcross(0, 0, 8, Stroke::Dotted)
                  .LineDown(0, 0, 8, Stroke::Dashed)
                  .Origin(-11, 800)
                  .LineDown(8, 0, 8)
                  .FallingLine(11, 0, 411, 8)
                  .RisingLine(11, 0, 411, 8)),
      (Items{Line({37, -37}, {100, -37}), Line({}, {100, 0}, SOLID, 30), Line({}, {100, 0}, DOT),
             Line({}, {0, -100}, DASH), Line({-37, -10000}, {-37, -10100}),
             Line({0, -10000}, {5000, -10100}), Line({0, -10100}, {5000, -10000})}));
}

// The given point is the top left corner of the box around the quadrants touched, not the centre.
// A new angle is 90 minus the old one, with the ends swapped: 300 to 20 becomes 70 to 150, which
// touches just the upper two quadrants. A full turn, or a radius without angles, becomes a circle.
TEST_F(Drawings, ArcsArePlacedByTheQuadrantsTheyCover) {
  Object object;
  for (auto arc : {"10,0,90", "10,90,180", "10,180,270", "10,300,20", "10,0,360", "10"}) {
    object.Arc(0, 0, arc);
  }
  EXPECT_EQ(ItemsOf(object),
            (Items{Arc({0, -125}, {125, 0, 90}), Arc({0, 0}, {125, 270, 0}),
                   Arc({125, 0}, {125, 180, 270}), Arc({125, -125}, {125, 70, 150}),
                   Circle({125, -125}, 125), Circle({125, -125}, 125)}));
}

TEST_F(Drawings, StubsAreDrawnInSymbolsAndPlacedInTemplates) {
  Object stubs;
  stubs.Stubs(Object::kAcross, 0, 0, 2).Stubs(Object::kDown, 0, 0, 2);
  for (auto stub :
       {Object::kBubbleRight, Object::kBubbleLeft, Object::kBubbleTop, Object::kBubbleBottom}) {
    stubs.Stubs(stub, 0, 0, 1);
  }
  // The pin makes "T" a template, while the same stubs without a pin make "S" a symbol.
  parts.Add("T", Object(stubs).Pin(Object::kLeft, 0, 8, "I1"));
  // A bubble takes its room from the stub, which stays 300 long: the line ends at 230 and a circle
  // of radius 35 around 265 reaches from there to 300.
  EXPECT_EQ(ItemsOf(stubs),
            (Items{Line({0, -100}, {300, -100}), Line({0, -300}, {300, -300}),
                   Line({100, 0}, {100, -300}), Line({300, 0}, {300, -300}),
                   Line({0, -100}, {230, -100}), Circle({265, -100}), Circle({35, -100}),
                   Line({70, -100}, {300, -100}), Circle({100, -35}), Line({100, -70}, {100, -300}),
                   Line({100, 0}, {100, -230}), Circle({100, -265})}));
  EXPECT_EQ(Read<TemplateRecord>("T").items,
            (Items{Symbol({}, "PIN_HDR1"), Symbol({0, -200}, "PIN_HDR1"), Symbol({}, "PIN_HDR4"),
                   Symbol({200, 0}, "PIN_HDR4"), Symbol({}, "PIN_HDR2"), Symbol({}, "PIN_HDR3"),
                   Symbol({}, "PIN_HDR5"), Symbol({}, "PIN_HDR6")}));
  EXPECT_EQ(Read<SymbolRecord>("PIN_HDR3").items,
            (Items{Line({70, -100}, {300, -100}), Circle({35, -100})}));
}

// Texts come after the line and in reverse order, cut to 31 characters. Columns at x = 10, 20 and
// 30 are read across into "AND" and "OR", even though the "D" starts 4 units lower; the "Z", 15
// units from its neighbour, stays alone.
TEST_F(Drawings, TextsFollowTheDrawingAndColumnsOfCharactersBecomeWords) {
  EXPECT_EQ(
      ItemsOf(Object()
                  .Text(0, 0, std::string(40, 'x'))
                  .Place(Object::kNamePlace, 0, 0)
                  .VerticalText(20, 40, 8, "N R")
                  .VerticalText(10, 40, 8, "A O")
                  .VerticalText(30, 44, 8, "D")
                  .VerticalText(45, 44, 8, "Z")
                  .LineDown(0, 0, 8)
                  .Text(8, 8, "last")),
      (Items{Line({}, {0, -100}), Text({100, -210}, "last"), Text({0, -110}, std::string(31, 'x')),
             Text({562, -660}, "Z"), Text({125, -610}, "AND"), Text({125, -810}, "OR")}));
}

TEST_F(Drawings, TextsThatBeginWithAParameterCodeAreNotDrawn) {
  const auto text = [](int code) { return std::string{char(code), 'x'}; };
  Object object;
  for (const int code : {1, 6, 11, 26, 252, 253}) object.Text(0, 0, text(code));
  // Codes 1, 6 and 253 suppress the text; the other three are drawn, again last one first.
  EXPECT_EQ(ItemsOf(object), (Items{Text({0, -110}, text(252)), Text({0, -110}, text(26)),
                                    Text({0, -110}, text(11))}));
}

TEST_F(Drawings, MissingNestedObjectsShowAsDummy) {
  parts.Add("A", Object().LineDown(0, 0, 8));
  // In "N=A,1" the object's name is what stands between the equals sign and the comma.
  EXPECT_EQ(ItemsOf(Object().Nested(8, 0, "N=A,1").Nested(0, 8, "LOST")),
            (Items{Symbol({100, 0}, "A"), Symbol({0, -100}, "DUMMY")}));
  EXPECT_EQ(Listing(), "WARNING: Object Not Found in Library - LOST\r\n");
}

TEST_F(Drawings, PenMoves) {
  EXPECT_EQ(ItemsOf(Object().Picture(8, 8, Hex("21 C0"))),
            (Items{{{BITMAP, 0, 0, 0, {100, -100}}, BitmapTail{4, 1, 4, Hex("0F FF")}}}));
  EXPECT_EQ(DrawPenMoves(Hex("42 61 A4 02 C0")),
            (BitmapTail{8, 3, 4, Hex("FF FF FF FF  FF 0F F0 FF  FF F0 FF FF")}));
  for (const char* outside : {"", "61 FF", "28 FF", "1F 1F 1F 06 FF", "5F 5F 48 FF"}) {
    EXPECT_EQ(DrawPenMoves(Hex(outside)), (BitmapTail{4, 1, 4, Hex("FF FF")})) << outside;
  }
}

}  // namespace
}  // namespace converter
