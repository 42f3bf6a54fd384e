// Values that a library cannot hold in 16 bits are refused with a message, and nothing is built or
// saved in their place.
#include <algorithm>
#include <cstdio>

#include "tests/objecteditor/running_editor.h"

namespace objecteditor {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

const std::string kTooLarge = DoesNotFitMessage().text;

struct PageLimits : RunningEditor {
  // The pixel where the pointer stands for a point of the page, from what the status strip shows.
  platform::Point PixelAt(Point page) {
    const Point a = PointedAt({0, 0});
    const Point b = PointedAt({400, 400});
    const platform::Point guess{(page.x - a.x) * 400 / (b.x - a.x),
                                (page.y - a.y) * 400 / (b.y - a.y)};
    for (int dx = -3; dx <= 3; ++dx) {
      for (int dy = -3; dy <= 3; ++dy) {
        const platform::Point pixel{guess.x + dx, guess.y + dy};
        if (PointedAt(pixel) == page) return pixel;
      }
    }
    ADD_FAILURE() << "no pixel stands for " << page.x << ", " << page.y;
    return guess;
  }

  // Zoomed out to 0.1, the view reaches far beyond what can be stored, and the status strip shows
  // no more than can be. So the pixel of a point is worked out from two pixels near the lower left
  // corner of the page, to within a pixel.
  platform::Point ZoomedOutPixelAt(int x, int y) {
    const int height = child.SizeOf(kCanvas).height;
    const platform::Point p1{10, height - 10}, p2{110, height - 110};
    const Point q1 = PointedAt(p1), q2 = PointedAt(p2);
    return {p1.x + (x - q1.x) * (p2.x - p1.x) / (q2.x - q1.x),
            p1.y + (y - q1.y) * (p2.y - p1.y) / (q2.y - q1.y)};
  }
  void ZoomOut() {
    WillFill("Set Zoom Scale", {{101, "0.1"}}, 102);
    pilot.ChooseMenu(kSetZoomScale);
  }

  Point PointedAt(platform::Point pixel) {
    child.MovePointer(kCanvas, pixel);
    double x = 0;
    double y = 0;
    std::sscanf(pilot.Text(StatusBar::kCoordinatesPane).c_str(), "%lf %lf", &x, &y);
    return {static_cast<int16_t>(std::lround(x * 1000)),
            static_cast<int16_t>(std::lround(y * 1000))};
  }
};

TEST_F(PageLimits, ACircleOrArcWhoseRadiusCannotBeStoredIsRefused) {
  NewSymbol();
  const auto blank = Picture();
  // Their circle has its centre at (4500, -24300) on the page and a radius of 40100.
  const std::vector<Point> clicks{{-1500, 600}, {2500, 800}, {6500, 600}};
  for (const CommandId command : {kDrawCircle3Point, kDrawFilledCircle3Point, kDrawArc3Point}) {
    SCOPED_TRACE(command);
    pilot.ChooseMenu(command);
    Click(clicks);
    EXPECT_THAT(desktop.TakeTexts(), ElementsAre(kTooLarge));
    pilot.Press("Esc");
    EXPECT_TRUE(Picture() == blank);
  }
  EXPECT_THAT(Saved().items, IsEmpty());
}

TEST_F(PageLimits, ATurnThatWouldTakeALineOffThePageIsRefused) {
  const Items long_line{Line({0, 0}, {30000, -15000})};
  OpenSymbol("LONG", long_line);
  const auto before = Picture();
  pilot.ChooseMenu(kRotateMode);
  Click({{400, -200}});
  // About (2500, 15000), 27 degrees would take the far end to x = 35594.
  Press({500, 0});
  Move({1500, 500});
  Release({1500, 500});
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre(kTooLarge));
  EXPECT_TRUE(Picture() == before);
  EXPECT_EQ(Saved().items, long_line);
}

// The far end of the line lies at x = 32760 on the page. Snapped after a move or a turn, undoing
// the change would take it to 32800.
TEST_F(PageLimits, AnUndoThatWouldTakeALineOffThePageIsRefused) {
  const Items long_line{Line({0, 0}, {30760, 0})};
  const auto expect_refused_undo = [&](const Items& snapped) {
    pilot.ChooseMenu(kForceAllToSnap);
    EXPECT_EQ(Saved().items, snapped);
    pilot.ChooseMenu(kUndo);
    EXPECT_THAT(desktop.TakeTexts(), ElementsAre(kTooLarge));
    EXPECT_EQ(Saved().items, snapped);
  };
  OpenSymbol("LONG", long_line);
  pilot.ChooseMenu(kMoveMode);
  Drag({200, 0}, {100, 0});
  expect_refused_undo({Line({-100, 0}, {30700, 0})});

  OpenSymbol("LONG", long_line);
  Preferences().rotation_increment = 90;
  pilot.ChooseMenu(kRotateMode);
  Click({{}});
  Drag({}, {0, -1000});
  expect_refused_undo({Line({0, 0}, {0, -30800})});
}

TEST_F(PageLimits, ARegularPolygonWithACornerOffThePageIsRefused) {
  NewSymbol();
  pilot.ChooseMenu(kViewEntirePage);
  const auto blank = Picture();
  const platform::Point centre = PixelAt({15000, 15000});
  const platform::Point corner = PixelAt({500, 500});
  // The other two corners of the triangle would lie at x = 34807 and y = 34807.
  WillFill("Polygon Sides", {{101, "3"}}, 102);
  pilot.ChooseMenu(kDrawRegularPolygon);
  child.PressButton(kCanvas, centre);
  child.MovePointer(kCanvas, corner);
  EXPECT_TRUE(Picture() == blank) << "the outline shows only where it fits";
  child.ReleaseButton(kCanvas, corner);
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre(kTooLarge));
  EXPECT_EQ(Prompt(), "Indicate location of center of polygon");
  pilot.Press("Esc");
  EXPECT_THAT(Saved().items, IsEmpty());
}

TEST_F(PageLimits, AClickBeyondWhatCanBeStoredIsRefusedAndBuildsNothing) {
  NewSymbol();
  ZoomOut();
  const platform::Point inside = ZoomedOutPixelAt(30000, 10000);
  const platform::Point beyond = ZoomedOutPixelAt(40000, 10000);
  const auto blank = Picture();
  for (const CommandId command : {kDrawPoint, kDrawLine, kDrawRectangle, kDrawText}) {
    SCOPED_TRACE(command);
    if (command == kDrawText) WillFill("Draw Text", {{101, "Far"}}, 102);
    pilot.ChooseMenu(command);
    // A drag out of the page, then a click beyond it: each is told once.
    child.MovePointer(kCanvas, inside);
    child.PressButton(kCanvas, inside);
    child.MovePointer(kCanvas, beyond);
    child.ReleaseButton(kCanvas, beyond);
    child.Click(kCanvas, beyond);
    EXPECT_THAT(desktop.TakeTexts(), ElementsAre(kTooLarge, kTooLarge));
    pilot.Press("Esc");
    EXPECT_TRUE(Picture() == blank);
  }
  EXPECT_THAT(Saved().items, IsEmpty());
}

TEST_F(PageLimits, APinOrInsertionPointClickThatRoundsOffThePageIsRefused) {
  NewTemplate();
  ZoomOut();
  const platform::Point inside = ZoomedOutPixelAt(28000, 10000);
  const platform::Point edge = ZoomedOutPixelAt(32760, 10000);
  const auto before = Saved<libstore::TemplateRecord>();
  // The pointer then stands at x = 28665 or 32760, which round to 28700 and 32800.
  Preferences().snap_step = 4095;

  pilot.ChooseMenu(kMoveInsertionPoint);
  child.MovePointer(kCanvas, inside);
  child.Click(kCanvas, edge);
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre(kTooLarge));
  pilot.Press("Esc");

  WillFill("Pin Definition", {{101, "1"}}, 114);
  pilot.ChooseMenu(kAddPin);
  child.MovePointer(kCanvas, inside);
  child.Click(kCanvas, edge);
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre(kTooLarge));
  pilot.Press("Esc");
  auto after = Saved<libstore::TemplateRecord>();
  after.name = before.name;
  EXPECT_EQ(after, before);
}

TEST_F(PageLimits, ATextHeightBeyondSixteenBitsIsRefusedAndTheDialogStays) {
  NewSymbol();
  desktop.WillWorkDialog("Draw Text", [&](const test::Pilot& dialog) {
    dialog.Type(101, "Tall");
    for (const char* height : {"40000", "70000", "99999999999999999999999"}) {
      dialog.Type(105, height);
      dialog.Click(102);
      EXPECT_THAT(desktop.TakeTexts(), ElementsAre(kTooLarge)) << height;
    }
    dialog.Type(105, "32767");
    dialog.Click(102);
  });
  pilot.ChooseMenu(kDrawText);
  WillFill("Draw Text", {}, 103);  // the next text, under Continuous Draw
  Click({{0, 0}, {1000, 0}});
  EXPECT_THAT(Saved().items, ElementsAre(Text({}, {32767, 0, TextJustification::Left, 1, "Tall"})));
}

TEST_F(PageLimits, SnappingAllIsRefusedWhereAPointWouldRoundOffThePage) {
  // On the page the line ends at x = 32760, which would round to 32800.
  const Items items{Line({0, 0}, {30760, -1049}), Line({0, -1049}, {1049, -1049})};
  OpenSymbol("EDGE", items);
  pilot.ChooseMenu(kForceAllToSnap);
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre(kTooLarge));
  EXPECT_EQ(Saved().items, items) << "all or nothing";
}

TEST_F(PageLimits, ATemplateWhosePinGridRoundingCannotBeStoredIsNotSaved) {
  // Written by another program, a stored point that rounds to 32800 on the pin grid.
  const libstore::TemplateRecord cases[] = {
      {.name = "PIN", .pins = {{.hot_spot = {32750, 0}, .name = "1"}}},
      {.name = "BOX", .corner1 = {0, -32760}, .corner2 = {100, 0}},
  };
  for (const auto& record : cases) {
    SCOPED_TRACE(record.name);
    Put(library, record);
    desktop.WillWorkDialog("KALVERx Template List", [&](const test::Pilot& dialog) {
      const auto rows = dialog.Rows(103);
      dialog.DoubleClickRow(103,
                            static_cast<int>(std::ranges::find(rows, record.name) - rows.begin()));
    });
    LibraryWindow().Click(kEditTemplateButton);
    child = desktop.Window(record.name);
    const std::string before = sandbox.Read("first.ldx");
    desktop.WillAnswer(platform::Answer::Yes);
    pilot.ChooseMenu(kSave);
    EXPECT_THAT(desktop.TakeTexts(), ElementsAre(StartsWith("This Template Already Exists"),
                                                 StartsWith("ERROR - Object Too Large")));
    EXPECT_TRUE(sandbox.Read("first.ldx") == before);
    pilot.Press("Ctrl+F4");
  }
}

}  // namespace
}  // namespace objecteditor
