/*
 * Tests the model without a window: which points pick a shape, how shapes turn, snap and are
 * cloned, and how many a store holds. Many picking points lie just inside or just outside the
 * tolerance and so fix its size. Turned and snapped shapes are written out as library items and
 * compared whole with sample items.
 */
#include <gmock/gmock.h>

#include "objecteditor/model/bitmap.h"
#include "objecteditor/model/drawing.h"
#include "objecteditor/model/round_shapes.h"
#include "objecteditor/model/symbol_instance.h"
#include "tests/objecteditor/sample_items.h"

namespace objecteditor {
namespace {

using Points = std::vector<Point>;
using enum TextJustification;

void ExpectPicks(const GEOMETRY& object, Points hits, Points misses) {
  SCOPED_TRACE(object.TypeName());
  for (const Point point : hits)
    EXPECT_TRUE(object.HitTest(point)) << testing::PrintToString(point);
  for (const Point point : misses) {
    EXPECT_FALSE(object.HitTest(point)) << testing::PrintToString(point);
  }
}

// 170 mils wide.
TEXT TextAB(TextJustification justification, int16_t angle = 0, int16_t height = 100) {
  return {"AB", {.height = height, .angle = angle, .justification = justification}};
}

TEST(Picking, ShapesAreHitOnTheirOutlineOnly) {
  ExpectPicks(POINT({5, 5}, 0), {{5, 5}}, {{5, 6}});
  ExpectPicks(LINE({0, 0}, {1000, 0}, {.width = 300}), {{500, 11}, {1010, 0}}, {{500, 12}});
  ExpectPicks(LINE({0, 0}, {0, 0}, {}), {{26, 26}}, {{27, 0}});
  // The ends are 64000 apart on each axis, more than 16 bits hold, and the square of that
  // overflows a signed 32-bit integer.
  ExpectPicks(LINE({-32000, -32000}, {32000, 32000}, {}), {{31000, 31000}}, {{31000, 0}});
  ExpectPicks(FILLED_RECTANGLE({0, 0}, {400, 200}, 0), {{0, 100}, {400, 100}, {200, 0}, {200, 200}},
              {{200, 100}});
  ExpectPicks(POLYGON({100, 100}, {{500, 100}, {500, 500}}, {}), {{300, 300}, {500, 300}},
              {{50, 50}, {400, 200}});
  ExpectPicks(CIRCLE({0, 0}, 100, {}), {{95, 0}, {0, -120}}, {{0, 0}, {0, -121}});
  // From 270 to 90 the arc runs through 0, so its right half is hit and its left is not. Equal
  // angles, as in the next case, make a full circle.
  ExpectPicks(ARC({0, 0}, 500, 270, 90, {}), {{521, 0}, {-10, 500}}, {{-500, 0}, {522, 0}});
  ExpectPicks(ARC({0, 0}, 500, 30, 30, {}), {{-500, 0}}, {});
  ExpectPicks(BITMAP({0, 0}, {8, 2, 1, "ab"}), {{0, 0}, {100, -25}}, {{101, 0}, {0, 1}});
}

TEST(Picking, TextsAreHitInTheirJustifiedAndTurnedBox) {
  ExpectPicks(TextAB(Left), {{0, 0}, {100, 0}, {170, 100}}, {{85, -50}, {171, 50}});
  ExpectPicks(TextAB(Right), {{-170, 50}}, {{20, 50}});
  ExpectPicks(TextAB(Middle), {{0, 0}, {-85, -50}}, {{0, 100}});
  ExpectPicks(TextAB(Left, 180), {{-85, -50}}, {{85, 50}});
  // Turned back by 45 degrees, (30, 100) falls at about (92, 49), inside the box of 170 by 100,
  // while (110, 10) falls below it at y = -71 and (-60, 180) above it at y = 170.
  ExpectPicks(TextAB(Left, 45), {{30, 100}}, {{110, 10}, {-60, 180}});
  ExpectPicks(TextAB(Pivot, 90), {{80, 0}}, {{0, 80}});
  ExpectPicks(TextAB(Left, 0, 0), {}, {{0, 0}});
  ExpectPicks(TEXT("   ", {.height = 100}), {}, {{0, 0}});
}

TEST(Picking, AnInstanceIsHitInItsOwnTurnedFrameAtFullSize) {
  auto symbol = std::make_shared<SymbolCacheNode>();
  symbol->objects.push_back(LINE({100, 0}, {500, 0}, {}).Clone());
  // After the turn the line runs from (1000, 1100) to (1000, 1500). The hit at 1300 rules out half
  // size and the miss at 1900 rules out double, so the scale of 2048 plays no part.
  ExpectPicks(SYMBOL_INSTANCE(symbol, {1000, 1000}, 90, 2048), {{1000, 1300}},
              {{1300, 1000}, {1000, 1900}});
}

TEST(Picking, PinsComeBeforeTheDrawingAndTheBoxLast) {
  Drawing drawing = NewTemplate();
  TemplateParts& parts = *drawing.template_parts;
  const Point on_box{3000, 15000};
  GEOMETRY* line = drawing.objects.StoreObject(LINE(on_box, {3000, 14000}, {}).Clone());
  parts.pins.push_back({HOT_SPOT_POINT(on_box), {"", {}}, {"", {}}});
  EXPECT_EQ(PickTemplateObject(drawing, on_box), &parts.pins[0].hot_spot);
  parts.pins.clear();
  EXPECT_EQ(PickTemplateObject(drawing, on_box), line);
  line->SetDeleted();
  EXPECT_EQ(PickTemplateObject(drawing, on_box), &parts.bounding_box);
  EXPECT_EQ(PickTemplateObject(drawing, {600, 14850}), &parts.attribute_texts[1]);
  EXPECT_EQ(PickTemplateObject(drawing, {3000, 14000}), nullptr);
}

TEST(Objects, TurnEachInItsOwnWay) {
  const auto turned = [](auto object, int angle, int snap_step = 1) {
    object.RotateAbout({100, 0}, angle, snap_step);
    return *object.WriteGraphicItem();
  };
  using namespace sample;
  EXPECT_EQ(turned(LINE({100, 0}, {400, 0}, {}), 90), Line({100, 0}, {100, 300}));
  EXPECT_EQ(turned(ARC({200, 0}, 50, 0, 90, {}), -90), Arc({100, -100}, 50, 270, 0));
  EXPECT_EQ(turned(TextAB(Left, 300), 90), Text({100, -100}, {100, 30, Left, 1, "AB"}));
  // Only the first corner is turned and snapped, from about (807, 707) to (800, 700). The second
  // follows at the old size of 300 by 100, so the sides stay level.
  EXPECT_EQ(turned(RECTANGLE({1100, 0}, {1400, 100}, {}), 45, 100),
            Shape(Kind::RECTANGLE, {800, 700}, {{1100, 800}}));
}

TEST(Objects, ClonesAreOfAClassThatADrawingHolds) {
  EXPECT_EQ(TEMPLATE_TEXT("REFD", {}).Clone()->ClassId(), ObjectClassId::TEXT);
  EXPECT_EQ(HOT_SPOT_POINT({}).Clone()->ClassId(), ObjectClassId::POINT);
  FILLED_POLYGON polygon({}, {{1, 0}, {0, 1}}, 0xFF);
  polygon.SetStyle(libstore::DOT);
  polygon.SetWidth(50);
  // The clone's pen keeps neither the DOT nor the width of 50 set above.
  EXPECT_EQ(polygon.Clone()->Pen(), (ObjectPen{0xFF, libstore::DASH, 1}));
}

TEST(ObjectBlocks, Hold355LinesEachAndThereAre128) {
  ObjectStore store;
  const LINE line({}, {1, 1}, {});
  const GEOMETRY* first = store.StoreObject(line.Clone());
  // Starts at 1 for the line stored above; a null from StoreObject ends the count.
  int count = 1;
  while (store.StoreObject(line.Clone())) ++count;
  EXPECT_EQ(count, 128 * 355);
  EXPECT_EQ(first, &*store.LiveObjects().begin());
}

TEST(Drawings, ForceAllToSnapKeepsAtLeastToThePinGrid) {
  Drawing drawing = NewTemplate();
  drawing.insertion_point = {149, -150};
  drawing.template_parts->bounding_box.SetVertex(1, {4049, 12050});
  const GEOMETRY* circle = drawing.objects.StoreObject(CIRCLE({149, 250}, 49, {}).Clone());
  // The step of 50 is finer than the pin grid of 100, so 100 is used. Halves go away from zero:
  // 12050 becomes 12100 and -150 becomes -200. The radius of 49 shrinks to 0.
  ForceAllToSnap(drawing, 50);
  EXPECT_EQ(drawing.insertion_point, (Point{100, -200}));
  EXPECT_EQ(drawing.template_parts->bounding_box.Vertex(1), (Point{4000, 12100}));
  EXPECT_EQ(circle->WriteGraphicItem(), sample::Circle({100, 300}, 0));
}

TEST(Drawings, MakeParamsVisibleShowsAMissingLabelAsAQuestionMark) {
  TemplateParts parts{.attribute_texts = {{"REFD", {}}, {"TYPE", {.height = 60}}}};
  parts.pins.push_back({HOT_SPOT_POINT({}), {"1", {}}, {"", {}}});
  // A height left unset becomes 125, while the 60 already set stays.
  MakeParamsVisible(parts);
  EXPECT_EQ(parts.attribute_texts[0].Height(), 125);
  EXPECT_EQ(parts.attribute_texts[1].Height(), 60);
  EXPECT_EQ(parts.pins[0].name.Height(), 125);
  EXPECT_EQ(parts.pins[0].label.GetTextString(), "?");
}

}  // namespace
}  // namespace objecteditor
