/*
 * Works the drawing tools with mouse and keys on a canvas and compares the items that are saved,
 * or the pixels when something should only be seen for a while. A table of gestures serves two
 * tests, one that finishes them and one that cancels them before their last point. Other tests
 * cover tools that ask through a dialog, chains, polygons, text and the bounding box. Dialog
 * answers are queued before the menu choice or click that needs them.
 */
#include "tests/objecteditor/running_editor.h"

namespace objecteditor {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct DrawTools : RunningEditor {
  // Starts with an empty symbol, so Saved().items holds only what the test itself has drawn.
  DrawTools() { NewSymbol(); }
  void WillGiveSides(const std::string& sides) { WillFill("Polygon Sides", {{101, sides}}, 102); }
};

// A gesture is a drag from its first point to its second, and then a click at each further one.
struct Gesture {
  CommandId command;
  std::vector<Point> points;
  Item result;
};

// The points are chosen for round results: all three lie 500 from {600, -100}, the centre of the
// circles through three points.
constexpr Point kA{100, -100}, kB{1100, -100}, kC{600, -600};
constexpr Color kRubberBandRed = 0x0000FF;

// Where the first two points are equal the drag has no length and sets just one point. The circle
// to {400, -500} spans 300 by 400 and so has a radius of 500. The first rectangle is dragged
// backwards and keeps its starting corner as its origin. Angles are compared in whole degrees, so
// a change in their rounding shows here.
const Gesture kGestures[] = {
    {kDrawLine, {kA, kC}, Line(kA, kC)},
    {kDrawCircle, {kA, {400, -500}}, Circle(kA, 500)},
    {kDrawFilledCircle, {kA, kB}, Circle(kA, 1000, Kind::FILLED_CIRCLE)},
    {kDrawCircle3Point, {kA, kA, kB, kC}, Circle({600, -100}, 500)},
    {kDrawFilledCircle3Point, {kA, kA, kB, kC}, Circle({600, -100}, 500, Kind::FILLED_CIRCLE)},
    {kDrawArc, {kA, kA, kB, kC}, Arc(kA, 1000, 0, 316)},
    {kDrawArc3Point, {kA, kA, kB, kC}, Arc({600, -100}, 500, 179, 0)},
    {kDrawTriangle, {kA, kB, kC}, Shape(Kind::TRIANGLE, kA, {kB, kC})},
    {kDrawFilledTriangle, {kA, kB, kC}, Shape(Kind::FILLED_TRIANGLE, kA, {kB, kC})},
    {kDrawRectangle, {kC, kA}, Shape(Kind::RECTANGLE, kC, {kA})},
    {kDrawFilledRectangle, {kA, kC}, Shape(Kind::FILLED_RECTANGLE, kA, {kC})},
};

TEST_F(DrawTools, EachGestureBuildsItsObjectExactlyOnTheSnap) {
  Items expected;
  for (const auto& [command, points, result] : kGestures) {
    pilot.ChooseMenu(command);
    // Enter before the first point must neither build an item nor end the tool.
    pilot.Press("Enter");
    Drag(points[0], points[1]);
    Click({points.begin() + 2, points.end()});
    expected.push_back(result);
  }
  EXPECT_EQ(Saved().items, expected);
}

TEST_F(DrawTools, ARubberBandSurvivesScrollingAndLeavesNoTrace) {
  const auto blank = Picture();
  for (const auto& [command, points, result] : kGestures) {
    SCOPED_TRACE(command);
    pilot.ChooseMenu(command);
    Press(points[0]);
    // With two points the button stays down and the band follows a held drag. With more, the drag
    // is finished and the band follows the free pointer. The last point is only moved to, so
    // nothing is built.
    if (points.size() > 2) Release(points[1]);
    if (points.size() > 3) Click({points[2]});
    Move(points.back());
    const auto with_band = Picture();
    EXPECT_THAT(with_band, testing::Contains(kRubberBandRed));
    // Scrolling there and back and moving away and back must give the same pixels again, which
    // fails if an old band is left behind or erased in the wrong place.
    pilot.Press("PgDown");
    pilot.Press("PgUp");
    Move({900, -900});
    Move(points.back());
    EXPECT_TRUE(Picture() == with_band);
    child.RightClick(kCanvas);
    // Lets go of the button still held in the two-point gestures; after the cancel this must not
    // complete the item.
    Release({});
    EXPECT_TRUE(Picture() == blank);
    EXPECT_EQ(Mode() + Prompt(), "");
  }
}

TEST_F(DrawTools, AnArcShowsNothingWhileItsEndLiesOnItsStart) {
  const auto blank = Picture();
  pilot.ChooseMenu(kDrawArc);
  // The second click sets the start of the arc, and the pointer still rests on it, so start and
  // end fall together.
  Click({kA, kB});
  EXPECT_TRUE(Picture() == blank) << "no full circle before the first move";
  Move(kC);
  EXPECT_THAT(Picture(), testing::Contains(kRubberBandRed));
  Move(kB);
  EXPECT_TRUE(Picture() == blank);
  Click({kC});
  EXPECT_THAT(Saved().items, ElementsAre(Arc(kA, 1000, 0, 316)));
}

TEST_F(DrawTools, TheToolsThatAskOrChainLeaveNoTraceWhenCancelled) {
  PutSymbol(library, "PART", {Line({}, {500, 0})});
  const auto blank = Picture();
  const struct {
    CommandId command;
    std::function<void()> answer;
    std::vector<Point> clicks;
    bool holds = false;  // a press that the right button comes before the release of
  } cases[] = {
      {kDrawMultiLine, nullptr, {kA}},
      {kDrawFilledPolygon, nullptr, {kA, kB}},
      {kDrawRegularPolygon, [&] { WillGiveSides("5"); }, {}, true},
      {kInsertSymbol, [&] { WillPickSymbol("PART"); }, {}},
      {kDrawText,
       [&] {
         WillFill("Draw Text", {{101, "Turned"}}, 102);
       },
       {kA}},
  };
  for (const auto& [command, answer, clicks, holds] : cases) {
    SCOPED_TRACE(command);
    // The answer goes first because choosing the tool may open its dialog at once.
    if (answer) answer();
    pilot.ChooseMenu(command);
    Click(clicks);
    // The regular polygon is drawn by a drag, so it has something to cancel only while the button
    // is down.
    if (holds) Press(kB);
    Move(kC);
    EXPECT_NE(Picture(), blank);
    child.RightClick(kCanvas);
    Release(kC);
    EXPECT_TRUE(Picture() == blank);
    EXPECT_EQ(Mode() + Prompt(), "");
  }
  EXPECT_THAT(Saved().items, IsEmpty());
}

TEST_F(DrawTools, UseTheChosenPenAndStayOnlyUnderContinuousDraw) {
  // The colour must be queued before the menu choices, one of which asks for it.
  desktop.WillChooseColor(0x008000);
  for (const int id : {1071, 1053, 1063, 1034}) pilot.ChooseMenu(id);
  EXPECT_EQ(Mode(), "Draw Single Line");
  Press(kA);
  EXPECT_EQ(Prompt(), "Indicate location of other endpoint of line");
  Release(kB);
  // Under continuous draw the tool starts again after the line, so the prompt is back at the first
  // endpoint.
  EXPECT_EQ(Prompt(), "Indicate location of first endpoint of line");

  Preferences().continuous_draw = false;
  pilot.ChooseMenu(kDrawPoint);
  // The first click ends the tool, so the second one draws nothing. The point takes the chosen
  // colour but not the dotted style or the width of 50.
  Click({kC, kA});
  EXPECT_EQ(Mode() + Prompt(), "");
  pilot.ChooseMenu(kDrawRectangle);
  Drag(kA, kB);
  EXPECT_EQ(Mode(), "") << "a flat rectangle builds nothing, but ends the tool";
  EXPECT_THAT(Saved().items, ElementsAre(WithPen(Line(kA, kB), 0x008000, libstore::DOT, 50),
                                         WithPen(Shape(Kind::POINT, kC), 0x008000, 0, 1)));
}

TEST_F(DrawTools, AChainEndsAtThePointerAndUndoTakesItsLastSegment) {
  pilot.ChooseMenu(kDrawMultiLine);
  Click({kA, kB});
  // Enter takes the pointer's place as the last end, so kC needs no click.
  Move(kC);
  pilot.Press("Enter");
  EXPECT_THAT(Saved().items, ElementsAre(Line(kA, kB), Line(kB, kC)));
  pilot.Press("Alt+Backspace");
  EXPECT_THAT(Saved().items, ElementsAre(Line(kA, kB)));
  // A second undo takes back the first, and the removed segment returns.
  pilot.Click(kUndo);
  EXPECT_THAT(Saved().items, SizeIs(2));
}

TEST_F(DrawTools, ThreePointsInLineWaitForAnother) {
  pilot.ChooseMenu(kDrawCircle3Point);
  // The first three points share y = -100 and define no circle. The third is dropped, and kC
  // completes the circle with kA and kB.
  Click({kA, kB, {600, -100}, kC});
  EXPECT_THAT(Saved().items, ElementsAre(Circle({600, -100}, 500)));
}

TEST_F(DrawTools, APolygonEndsWithEnterOrItsEighthCorner) {
  pilot.ChooseMenu(kDrawFilledPolygon);
  Click({kA, kB, kC});
  pilot.Press("Enter");
  pilot.ChooseMenu(kDrawPolygon);
  // Seven corners after the first make eight, the most a polygon record can hold, so no Enter is
  // needed. Repeated places count as corners of their own.
  const std::vector<Point> further{kB, kC, kA, kB, kC, kA, kB};
  Click({kA});
  Click(further);
  EXPECT_THAT(Saved().items, ElementsAre(Shape(Kind::FILLED_POLYGON, kA, {kB, kC}),
                                         Shape(Kind::POLYGON, kA, further)));
}

TEST_F(DrawTools, ARegularPolygonAsksForItsSidesAndNeedsADrag) {
  // Nine sides are refused, and the dialog comes back with 8 filled in.
  WillGiveSides("9");
  desktop.WillWorkDialog("Polygon Sides", [](const test::Pilot& dialog) {
    EXPECT_EQ(dialog.Text(101), "8");
    dialog.Type(101, "4");
    dialog.Click(102);
  });
  pilot.ChooseMenu(kDrawRegularPolygon);
  Click({kA});
  // After the drag the tool asks for the next polygon, and the cancelled dialog ends it. The click
  // before it had no length and built nothing. The four corners lie 500 from kC, beginning where
  // the drag ended.
  WillFill("Polygon Sides", {}, 103);
  Drag(kC, {1100, -600});
  EXPECT_EQ(Mode(), "");
  EXPECT_THAT(Saved().items, ElementsAre(Shape(Kind::POLYGON, {1100, -600},
                                               {{600, -100}, {100, -600}, {600, -1100}})));
}

TEST_F(DrawTools, ASymbolIsPlacedUntilThePickerIsCancelled) {
  PutSymbol(library, "PART", {Line({}, {500, 0})});
  WillPickSymbol("PART");
  pilot.Press("Shift+Ins");
  // The picker opens again after the symbol is placed at kC. Cancelling it ends the tool, so the
  // click at kA places nothing.
  desktop.WillWorkDialog("KALVERx Symbols List", [](auto& dialog) { dialog.RightClick(); });
  Click({kC, kA});
  EXPECT_THAT(Saved().items, ElementsAre(Instance(kC, "PART")));
}

TEST_F(DrawTools, ATextIsPlacedAndTurnedWithTheLibrarysOwnStyleCodes) {
  using enum TextJustification;
  Preferences().rotation_increment = 45;
  pilot.ChooseMenu(kTextItalicBold);
  WillFill("Draw Text", {{101, " Turned "}, {105, "200"}}, 102);
  pilot.Click(kDrawText);

  desktop.WillWorkDialog("Draw Text", [&](const test::Pilot& dialog) {
    for (const int id : {kTextBold, kLastJustification}) {
      // The pop-up opens inside the click on 104, so its choice must be queued just before each
      // click.
      desktop.WillChooseFromPopUp(id);
      dialog.Click(104);
    }
    dialog.Type(101, "Pivot");
    dialog.Click(102);
  });
  // The second point lies 500 left of and 500 below the first, which gives 225 degrees, a multiple
  // of the increment of 45. The pivot text needs no such point and is complete with the one click
  // at kA.
  Click({kC, {100, -1100}});
  WillFill("Draw Text", {}, 103);
  Click({kA});
  EXPECT_THAT(Saved().items, ElementsAre(Text(kC, {200, 225, Left, 15, "Turned"}, 1),
                                         Text(kA, {200, 0, Pivot, 15, "Pivot"})));
}

TEST_F(DrawTools, TheBoundingBoxKeepsToThePinGrid) {
  NewTemplate();
  // Even with the snap off the corners go to the nearest 100: 123 becomes 100 and -456 becomes
  // -500.
  Preferences().snap_on = false;
  pilot.ChooseMenu(kSetBoundingBox);
  Drag({123, -456}, {1030, -170});
  // The tool has ended with the first drag, so this one must not change the box.
  Drag(kA, kC);
  const auto record = Saved<libstore::TemplateRecord>();
  EXPECT_EQ(std::pair(record.corner1, record.corner2),
            std::pair(Point{100, -500}, Point{1000, -200}));
  EXPECT_THAT(record.items, IsEmpty());
}

}  // namespace
}  // namespace objecteditor
