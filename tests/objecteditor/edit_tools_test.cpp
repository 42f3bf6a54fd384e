/*
 * Drives the edit modes of an open symbol with scripted pointer and key input and judges them by
 * the items that come out when the symbol is saved. A typical test opens items with a mode chosen,
 * prepares the dialogs or pop-ups that the next click will raise, makes the click or drag, and
 * compares the drawing before and after, with Undo in between. Answers have to be prepared ahead
 * of the input that needs them. Coordinates are drawing units with y growing upward, so "down" is
 * negative.
 */
#include "tests/objecteditor/running_editor.h"

namespace objecteditor {
namespace {

using namespace sample;
using testing::ElementsAre;

const Item kLine = Line({0, 0}, {1000, 0});
constexpr Point kOnLine{200, 0};

struct EditTools : RunningEditor {
  void Open(Items items, CommandId mode) {
    OpenSymbol(platform::Format("OPENED%d", saves), std::move(items));
    pilot.ChooseMenu(mode);
  }
  // Also that Undo switches between the two.
  void ExpectChange(const Items& before, const Items& after) {
    // Three rounds of saving and undoing end with the drawing back at `before`. A test that goes
    // on after this call therefore starts its next step from `before`, not from `after`.
    for (const Items* expected : {&after, &before, &after}) {
      EXPECT_EQ(Saved().items, *expected);
      pilot.ChooseMenu(kUndo);
    }
  }
  // One spacing fills both fields, 102 for the rows and 104 for the columns. This only prepares
  // the dialog, so the click that opens it has to follow.
  void WillCopyArray(std::string rows, std::string columns, std::string spacing) {
    WillFill("Array Copy Parameters", {{101, rows}, {102, spacing}, {103, columns}, {104, spacing}},
             108);
  }
};

TEST_F(EditTools, ModesToggleAndEndWithOneObjectUnlessContinuous) {
  Open({kLine}, kRotateMode);
  pilot.ChooseMenu(kMoveMode);
  EXPECT_EQ(Mode(), "Move Mode");
  EXPECT_FALSE(pilot.IsMenuChecked(kRotateMode));
  // Choosing the mode that is already on turns it off, which is why it has to be chosen once more
  // for the drag below.
  pilot.ChooseMenu(kMoveMode);
  EXPECT_FALSE(pilot.IsMenuChecked(kMoveMode));

  pilot.ChooseMenu(kMoveMode);
  Preferences().continuous_draw = false;
  Drag(kOnLine, {300, -500});
  // This press lies on the line where the first drag left it. Were the mode still on, the line
  // would go down by another 400, to -900.
  Drag({300, -500}, {300, -900});
  EXPECT_EQ(Mode(), "");
  ExpectChange({kLine}, {Line({100, -500}, {1100, -500})});
}

// Rotate mode is not among the modes here, because a cancelled turn stays in the drawing;
// CancellingATurnLeavesItToUndo covers it.
TEST_F(EditTools, ACancelledDragLeavesDrawingAndPictureAsTheyWere) {
  // The press at (200, 0) hits both objects: it is 200 from the centre of the arc, which is its
  // radius, and about 224 from that of the filled circle, whose radius is 400.
  const Items items{Arc({0, 0}, 200, 270, 90), Circle({0, -100}, 400, Kind::FILLED_CIRCLE)};
  OpenSymbol("PART", items);
  const auto before = Picture();
  for (const CommandId mode : {kMoveMode, kSingleCopyMode, kMultipleCopyMode, kDeleteMode,
                               kObjectEditMode, kMoveInsertionPoint}) {
    SCOPED_TRACE(mode);
    pilot.ChooseMenu(mode);
    Press(kOnLine);
    Move({900, -900});
    pilot.Press("F6");
    // Proves that the drag had shown something, or the comparison after Esc would mean nothing.
    // Delete mode is excused from it.
    EXPECT_TRUE(mode == kDeleteMode || Picture() != before);
    pilot.Press("Esc");
    // The button comes up only after Esc, and must not finish the drag that was given up.
    Release({900, -900});
    EXPECT_TRUE(Picture() == before);
  }
  // Saved once after all the modes, so a change left by any one of them would show here.
  EXPECT_EQ(Saved().items, items);
}

TEST_F(EditTools, CopiesOneOrMany) {
  const auto at = [](int16_t y) { return Line({0, y}, {1000, y}); };
  Open({kLine}, kSingleCopyMode);
  Drag(kOnLine, {200, -100});
  ExpectChange({kLine}, {kLine, at(-100)});

  pilot.ChooseMenu(kMultipleCopyMode);
  // The release at -200 places no copy. Each click after it places one, at -300 and -400, and
  // Enter places the last where the pointer rests, at -500. Undo takes back only that last one.
  Drag(kOnLine, {200, -200});
  Click({{200, -300}, {200, -400}});
  Move({200, -500});
  pilot.Press("Enter");
  ExpectChange({kLine, at(-300), at(-400)}, {kLine, at(-300), at(-400), at(-500)});
}

TEST_F(EditTools, AnArrayRunsDownAndRightAndNeverWraps) {
  const auto at = [](int16_t x, int16_t y) { return Shape(Kind::POINT, {x, y}); };
  Open({at(0, 0)}, kArrayCopyMode);
  // The sign of the spacing is ignored: columns go right and rows go down. Of the nine columns
  // three are made, at 0, 12000 and 24000; the next would be at 36000, beyond the 32767 a 16-bit
  // coordinate holds, and is dropped instead of wrapping to a negative place.
  WillCopyArray("2", "9", "-12000");
  Click({{}});
  EXPECT_THAT(Saved().items, ElementsAre(at(0, 0), at(12000, 0), at(24000, 0), at(0, -12000),
                                         at(12000, -12000), at(24000, -12000)));
  // With no spacing every copy would fit the coordinates, so it is the number of them, 900
  // million, that gets refused.
  WillCopyArray("30000", "30000", "0");
  Click({{}});
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre("Cannot allocate drawing page memory"));

  // The mode has lasted through a copy and a refusal without being chosen again; leaving the
  // dialog by button 109 ends it.
  WillFill("Array Copy Parameters", {}, 109);
  Click({{}});
  EXPECT_FALSE(pilot.IsMenuChecked(kArrayCopyMode));
}

// Each move turns the object on from where it stands, and Undo turns what stands there back by the
// whole angle: the roundings of the turns stay, and so does a snap made since.
TEST_F(EditTools, TurnsStepByStepAndUndoTurnsBackWhatIsThere) {
  Preferences().snap_on = false;
  constexpr Point kPivot{0, -1000};
  // The point at the origin must stay put in each result, since only the line that was clicked may
  // turn.
  const auto line_to = [](Point end) { return Items{Shape(Kind::POINT, {}), Line(kPivot, end)}; };
  Open(line_to({1000, -700}), kRotateMode);
  Click({kPivot});
  EXPECT_EQ(Prompt(), "Indicate Rotation Pivot Point");
  Drag(kPivot, {1000, -698});  // 17 degrees
  // Seen from the pivot, (1000, 300) turns by 17 degrees to (868, 579). Undo turns that back to
  // (999, 300), not to 1000, and a second Undo turns on from there to (867, 579).
  for (const Point end : {Point{868, -421}, Point{999, -700}, Point{867, -421}}) {
    EXPECT_EQ(Saved().items, line_to(end));
    pilot.ChooseMenu(kUndo);
  }

  Open(line_to({1049, -990}), kRotateMode);
  Click({kPivot});
  Drag(kPivot, {0, 0});
  // The quarter turn takes the end from (1049, -990) to (-10, 49), which snaps to (0, 0). Undo
  // then turns the snapped end back by 90 degrees, to (1000, -1000), instead of restoring the end
  // it was opened with.
  pilot.ChooseMenu(kForceAllToSnap);
  EXPECT_EQ(Saved().items, line_to({0, 0}));
  pilot.ChooseMenu(kUndo);
  EXPECT_EQ(Saved().items, line_to({1000, -1000}));
}

TEST_F(EditTools, CancellingATurnLeavesItToUndo) {
  Preferences().snap_on = false;
  Open({kLine}, kRotateMode);
  Click({kOnLine});
  Press({0, 0});
  // 316, 271 and 180 degrees, as the pointer's direction is rounded.
  for (const Point point : {Point{1000, -1000}, Point{0, -1000}, Point{-1000, 0}}) Move(point);
  // Esc keeps the line at the 180 degrees reached. The roundings of the three steps have shortened
  // it from 1000 to 997, and Undo swings it round by 180 degrees to (997, 0) without giving the
  // lost length back.
  pilot.Press("Esc");
  ExpectChange({Line({}, {997, 0})}, {Line({}, {-997, 0})});
}

TEST_F(EditTools, DeletesObjectsAndHidesAttributeTexts) {
  Open({kLine}, kDeleteMode);
  Click({kOnLine});
  ExpectChange({kLine}, {});

  // Cancelled or undone, a delete leaves an attribute text the height it had.
  NewTemplate();
  const Point refd{-1400, 100};
  WillFill("Draw Text", {{105, "200"}}, 102);
  child.DoubleClick(kCanvas, PixelOf(refd));
  pilot.Press("Del");
  Press(refd);
  pilot.Press("Esc");
  Release(refd);
  EXPECT_EQ(Saved<libstore::TemplateRecord>().refd.height, 200);
  pilot.Press("Del");
  Click({refd});
  // A deleted attribute text stays in the record with height 0. Undo therefore has to remember the
  // 200 set in the dialog above.
  EXPECT_EQ(Saved<libstore::TemplateRecord>().refd.height, 0);
  pilot.ChooseMenu(kUndo);
  EXPECT_EQ(Saved<libstore::TemplateRecord>().refd.height, 200);
}

// ExpectChange undoes each change, so every step starts again from the plain pen of kLine and its
// result differs in one property only.
TEST_F(EditTools, ChangeThePenWithoutChangingTheCurrentOne) {
  Open({kLine}, kChangeColorMode);
  desktop.WillChooseColor(0xFF);
  Click({kOnLine});
  ExpectChange({kLine}, {WithPen(kLine, 0xFF, 0, 1)});
  pilot.ChooseMenu(kChangeStyleMode);
  desktop.WillChooseFromPopUp(1054);
  Click({kOnLine});
  ExpectChange({kLine}, {WithPen(kLine, 0, libstore::DASH, 1)});
  pilot.ChooseMenu(kChangeWidthMode);
  desktop.WillChooseFromPopUp(1070);
  Click({kOnLine});
  ExpectChange({kLine}, {WithPen(kLine, 0, 0, 300)});
  // The choices went to the clicked line alone: the menu keeps its checks and the width for new
  // objects is still 1.
  EXPECT_TRUE(pilot.IsMenuChecked(1052) && pilot.IsMenuChecked(1057));
  EXPECT_EQ(frame.State().attributes.line_width, 1);
}

TEST_F(EditTools, HelpFromAToolsPopUpEndsTheEditMode) {
  using enum TextJustification;
  const Item text = Text({0, -500}, {125, 0, Left, 1, "Old"});
  Open({kLine, text}, kChangeStyleMode);
  desktop.WillAskHelpInPopUp(1054);
  Click({kOnLine});
  // The tests do not run from the folder of the help file.
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre(testing::HasSubstr("orvelta.hlp")));
  EXPECT_EQ(Mode() + Prompt(), "");
  EXPECT_FALSE(pilot.IsMenuChecked(kChangeStyleMode));
  // With the mode ended, this click on the line must neither raise the pop-up again nor change
  // anything.
  Click({kOnLine});

  pilot.Press("Shift+F1");
  desktop.WillWorkDialog("Draw Text", [&](const test::Pilot& dialog) {
    // In help mode a choice from the dialog's pop-up brings up help instead of changing the
    // lettering, and it uses the help mode up, as the checks after the dialog show.
    desktop.WillChooseFromPopUp(kTextBold);
    dialog.Click(104);
    EXPECT_THAT(desktop.TakeTexts(), ElementsAre(testing::HasSubstr("orvelta.hlp")));
    dialog.Click(103);
  });
  child.DoubleClick(kCanvas, PixelOf({100, -450}));
  EXPECT_EQ(Mode() + Prompt(), "");
  EXPECT_FALSE(pilot.IsMenuChecked(kObjectEditMode));
  EXPECT_FALSE(frame.IsInHelpMode());
  EXPECT_EQ(Saved().items, (Items{kLine, text}));
}

TEST_F(EditTools, SnapsTheObjectClicked) {
  // On steps of 100 the end (1049, -10) goes to (1000, 0), which makes the line equal to kLine.
  const Item crooked = Line({0, 0}, {1049, -10});
  Open({crooked}, kSnapObjectMode);
  EXPECT_TRUE(pilot.IsMenuChecked(kSnapObjectMode));
  Click({kOnLine});
  ExpectChange({crooked}, {kLine});
}

TEST_F(EditTools, TheInsertionPointBecomesTheOrigin) {
  OpenSymbol("PART", {kLine});
  Preferences().snap_on = false;
  pilot.ChooseMenu(kMoveInsertionPoint);
  // The new origin lands on a step of 100 even with snapping off: (530, -170) becomes (500, -200).
  // Everything then shifts by (-500, 200) so that it stays in place around the new origin.
  Click({{530, -170}});
  EXPECT_THAT(Saved().items, ElementsAre(Line({-500, 200}, {500, 200})));
}

TEST_F(EditTools, EachShapeHasItsHandle) {
  constexpr Point kTo{0, -800}, kRight{1000, 0}, kLow{500, -1500};
  const Item triangle = Shape(Kind::TRIANGLE, {}, {kRight, kLow});
  // Pressing a line at 400 of its 1000 takes the start, while the exact middle takes the end. A
  // rectangle keeps its first corner even when pressed there, and the other corner follows the
  // pointer. A triangle pressed midway between two corners does not change. The arc's end dragged
  // straight down gives 271 degrees, not 270, by the rounding of directions.
  const struct {
    Item before;
    Point press;
    Item after;
  } cases[] = {
      {kLine, {400, 0}, Line(kTo, kRight)},
      {kLine, {500, 0}, Line({}, kTo)},
      {Circle({}, 300), {300, 0}, Circle({}, 800)},
      {Arc({}, 300, 0, 90), {0, 300}, Arc({}, 800, 0, 271)},
      {Arc({}, 300, 0, 90), {300, 0}, Arc({}, 800, 271, 90)},
      {Shape(Kind::RECTANGLE, {}, {kLow}), {}, Shape(Kind::RECTANGLE, {}, {kTo})},
      {triangle, {900, 0}, Shape(Kind::TRIANGLE, {}, {kTo, kLow})},
      {triangle, {500, 0}, triangle},
      {Shape(Kind::FILLED_POLYGON, {}, {kRight, kLow}), kLow,
       Shape(Kind::FILLED_POLYGON, {}, {kRight, kTo})},
  };
  for (const auto& [before, press, after] : cases) {
    Open({before}, kObjectEditMode);
    Drag(press, kTo);
    ExpectChange({before}, {after});
  }
}

TEST_F(EditTools, ADoubleClickEditsATextOrNamesASymbol) {
  using enum TextJustification;
  PutSymbol(library, "PART", {kLine});
  const Items before{Text({}, {125, 0, Center, 1, "Old"}, 1), Instance({0, -500}, "PART")};
  OpenSymbol("TOP", before);
  constexpr int kRight = kFirstJustification + 1;
  pilot.ChooseMenu(kTextItalicBold);
  pilot.ChooseMenu(kRight);
  // Collects the checked lettering and justification items, so that the same question can be put
  // before the pop-up opens, after it, and once the dialog has closed.
  const auto checked = [&] {
    std::vector<int> ids;
    for (int id = kTextNormal; id <= kLastJustification; ++id) {
      if (pilot.IsMenuChecked(id)) ids.push_back(id);
    }
    return ids;
  };
  desktop.WillWorkDialog("Draw Text", [&](const test::Pilot& dialog) {
    EXPECT_EQ(dialog.Text(101), "Old");
    EXPECT_THAT(checked(), testing::IsEmpty());
    // The pop-up shows what the window remembers, not the text's own lettering.
    desktop.WillChooseFromPopUp(std::nullopt);
    dialog.Click(104);
    EXPECT_THAT(checked(), ElementsAre(kTextItalicBold, kRight));
    desktop.WillChooseFromPopUp(kTextBold);
    dialog.Click(104);
    dialog.Type(101, "New");
    dialog.Type(105, "80");
    dialog.Click(102);
  });
  child.DoubleClick(kCanvas, PixelOf({0, 100}));
  EXPECT_EQ(Mode(), "Object Specific Edit Mode");
  // Bold was chosen for the text being edited, so the window keeps the italic bold and right
  // justification picked from the menu earlier.
  EXPECT_THAT(checked(), ElementsAre(kTextItalicBold, kRight));
  EXPECT_TRUE(frame.State().attributes.italic && frame.State().attributes.bold);

  // One click on an instance in this mode just tells its symbol's name. It leaves no undo step, so
  // the Undo in ExpectChange still reaches the edited text.
  Click({{500, -500}});
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre("PART"));
  ExpectChange(before, {Text({}, {80, 0, Center, 15, "New"}), before[1]});
}

}  // namespace
}  // namespace objecteditor
