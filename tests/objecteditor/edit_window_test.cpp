/*
 * Follows an editing window through its life: opened from a list, named, changed, saved, closed,
 * and moved about its page. The fixture's `child` is the window under test and is replaced
 * whenever another one is opened. Answers to dialogs and questions are prepared first, in the
 * order in which they will be asked, and then the action that raises them is performed. The texts
 * shown are collected until a test takes them, so a test drops the old ones before it checks for
 * new ones.
 */
#include "tests/objecteditor/running_editor.h"

namespace objecteditor {
namespace {

using namespace sample;
using libstore::TemplateRecord;
using platform::Answer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct EditingWindow : RunningEditor {
  // Tries to close the window and cancels: a question means there are changes to save. An
  // unmodified window closes without asking, so after a false result the window is gone and the
  // test cannot go on with it.
  bool IsModified() {
    desktop.TakeMessages();
    desktop.WillAnswer(Answer::Cancel);
    pilot.Press("Ctrl+F4");
    return !desktop.TakeMessages().empty();
  }
  // What the status strip shows for one place of the canvas.
  std::string PagePoint() {
    Move({});
    return pilot.Text(StatusBar::kCoordinatesPane);
  }
};

TEST_F(EditingWindow, TheListsOfferLiveNamesAndRememberTheRow) {
  for (const char* name : {"beta", "alpha", "gone"}) Put(library, TemplateRecord{name});
  ASSERT_TRUE(library.Delete(LibraryObjectKind::TEMPLATE, "gone"));
  desktop.WillWorkDialog("KALVERx Template List", [](const test::Pilot& dialog) {
    // The list is sorted and in capitals, whatever the order and case of storing, and the deleted
    // name is left out. Row 1 is thus BETA.
    EXPECT_THAT(dialog.Rows(103), ElementsAre("ALPHA", "BETA"));
    dialog.DoubleClickRow(103, 1);
  });
  LibraryWindow().Click(kEditTemplateButton);
  EXPECT_TRUE(desktop.HasWindow("BETA"));

  desktop.WillWorkDialog("KALVERx Template List", [](const test::Pilot& dialog) {
    EXPECT_EQ(dialog.SelectedRow(103), 1);
    dialog.Press("Esc");
  });
  pilot.ChooseMenu(kEditTemplate);
  desktop.WillWorkDialog("KALVERx Template List", [](auto& dialog) { dialog.RightClick(); });
  pilot.ChooseMenu(kEditTemplate);
  // Each showing of the list uses up an untitled number, as its new window already exists behind
  // the list. Number 1 went to BETA, 2 was dropped by Esc, and 3 stays as a new template after the
  // right click.
  EXPECT_FALSE(desktop.HasWindow("Untitled Template 2"));
  EXPECT_TRUE(desktop.HasWindow("Untitled Template 3"));
}

TEST_F(EditingWindow, ANameThatCouldNotBeOpenedAgainIsRefused) {
  NewSymbol();
  desktop.WillWorkDialog("Save As ...", [](const test::Pilot& dialog) {
    // The whole loop runs in a single dialog: the first three names are refused and leave it open,
    // and the fourth is accepted without its outer blanks and closes it.
    for (const std::string& name : {std::string(32, 'N'), {"A B"}, {"?A"}, {" Good "}}) {
      dialog.Type(102, name);
      dialog.Click(100);
    }
  });
  pilot.Press("Shift+F12");
  EXPECT_THAT(desktop.TakeTexts(),
              ElementsAre(HasSubstr("31"), HasSubstr("blank"), HasSubstr("?")));
  EXPECT_EQ(child.Title(), "Good");
  // Closes without a question, because the save has just succeeded.
  pilot.Press("Ctrl+F4");
  EXPECT_FALSE(child.IsOpen());
}

TEST_F(EditingWindow, ATemplateShowsNothingUntilItIsChosenAndAnEmptyListStartsANewOne) {
  desktop.WillWorkDialog("KALVERx Template List", [&](const test::Pilot& dialog) {
    const std::vector<Color> picture = desktop.Window("Untitled Template 1").Pixels(kCanvas);
    // Neither the attribute texts nor the bounding box of a new template.
    EXPECT_TRUE(std::ranges::none_of(
        picture, [](Color pixel) { return pixel == 0xFF0000 || pixel == 0xFFFF00; }));
    // With no template in the library, this button goes on with the window behind the list as a
    // new template.
    dialog.Click(101);
  });
  LibraryWindow().Click(kEditTemplateButton);
  child = desktop.Window("Untitled Template 1");
  EXPECT_EQ(Saved<TemplateRecord>().refd.position, (Point{-1500, 0}));
}

TEST_F(EditingWindow, StaysOpenAndModifiedWhenItsSaveDoesNotHappen) {
  PutSymbol(library, "TAKEN", {});
  NewSymbol();
  // Marks the window modified even though there is nothing in it to snap; without that, closing
  // would not ask.
  pilot.ChooseMenu(kForceAllToSnap);
  const std::function<void()> ways[] = {[&] { pilot.ChooseMenu(kClose); },
                                        [&] { child.PressCloseButton(); }};
  // Each way of closing meets three failures in turn: the name dialog is left, the name is taken
  // and replacing it is declined, and the disk is full. The window has to survive all of them and
  // still ask the next time.
  for (const auto& close : ways) {
    desktop.WillAnswer(Answer::Yes);
    WillFill("Save As ...", {}, 101);
    close();

    desktop.WillAnswer(Answer::Yes);
    WillName("TAKEN");
    desktop.WillAnswer(Answer::No);
    close();

    // The disk is full only until the end of this pass, so the next way of closing starts with a
    // working one.
    const test::FullDisk full(0);
    desktop.WillAnswer(Answer::Yes);
    WillName("FREE");
    close();
    ASSERT_TRUE(child.IsOpen());
  }
  // Drops the questions and errors of the loop, so that the check below sees the last question
  // alone.
  desktop.TakeMessages();
  desktop.WillAnswer(Answer::No);
  pilot.ChooseMenu(kClose);
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre("Do You Want To Save Untitled Object?"));
  EXPECT_FALSE(child.IsOpen());
}

TEST_F(EditingWindow, TheQuestionOfCloseIsLeftOnlyByYesOrNo) {
  NewSymbol();
  pilot.ChooseMenu(kDrawPoint);
  Click({{100, -100}});
  // Neither Esc nor the close button dismisses the box. The Yes prepared below goes to that same
  // box, which is why its question is found only once.
  desktop.WillWorkBox([&](const test::Pilot& box) {
    box.Press("Esc");
    box.PressCloseButton();
    EXPECT_TRUE(box.IsOpen());
    EXPECT_TRUE(child.IsOpen());
  });
  desktop.WillAnswer(Answer::Yes);
  WillName("KEPT");
  pilot.ChooseMenu(kClose);
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre("Do You Want To Save Untitled Object?"));
  EXPECT_FALSE(child.IsOpen());
  EXPECT_EQ(Stored(library, "KEPT").items, Items{Shape(Kind::POINT, {100, -100})});
}

TEST_F(EditingWindow, EveryChangeAfterASaveMarksItModified) {
  NewTemplate();
  pilot.ChooseMenu(kDrawPoint);
  const std::function<void()> changes[] = {
      [&] {
        Click({{100, -100}});
      },
      [&] { pilot.ChooseMenu(kUndo); },
      [&] { pilot.ChooseMenu(kForceAllToSnap); },
      [&] { pilot.ChooseMenu(kMakeParamsVisible); },
      [&] {
        desktop.WillAnswer(Answer::Yes);
        pilot.ChooseMenu(kClearGraphics);
      },
      [&] {
        WillFill("Enter De Morgan Equivalent", {{103, "saved1"}}, 101);
        pilot.Press("F8");
      },
      [&] {
        desktop.WillChooseFile("notes.wri");
        pilot.Press("F9");
      },
  };
  for (const auto& change : changes) {
    // Saving clears the modified mark, so that the one change that follows is what sets it again.
    // IsModified cancels the close and so leaves the window open for the next change.
    Saved<TemplateRecord>();
    change();
    ASSERT_TRUE(IsModified()) << "change " << saves;
  }
  // A name that is not in the library raises a question, and No keeps the equivalent entered
  // before.
  WillFill("Enter De Morgan Equivalent", {{103, "UNKNOWN"}}, 101);
  desktop.WillAnswer(Answer::No);
  pilot.Press("F8");
  const auto record = Saved<TemplateRecord>();
  EXPECT_EQ(record.demorgan_name, "saved1");
  EXPECT_EQ(record.external_reference, sandbox.Path("notes.wri"));
}

TEST_F(EditingWindow, ClearingEndsTheToolsAndTheUndoRecordFirst) {
  Put(library, TemplateRecord{.name = "T", .pins = {{.name = "1"}}, .items = {Line({}, {900, 0})}});
  WillFill("KALVERx Template List", {}, 101);
  LibraryWindow().Click(kEditTemplateButton);
  child = desktop.Window("T");
  pilot.ChooseMenu(kMoveMode);
  // Clearing the graphics takes the line and leaves the pin; clearing all takes the pin too.
  for (const auto& [command, held, pins] :
       {std::tuple{kClearGraphics, Point{500, 0}, 1u}, {kClearAll, {0, 0}, 0u}}) {
    // The object is held by the pointer while it is cleared away. Neither the release nor Undo may
    // bring it back.
    Press(held);
    desktop.WillAnswer(Answer::Yes);
    pilot.ChooseMenu(command);
    Release({500, -500});
    pilot.ChooseMenu(kUndo);
    const auto record = Saved<TemplateRecord>();
    EXPECT_THAT(record.items, IsEmpty());
    EXPECT_EQ(record.pins.size(), pins);
    // Clearing has ended the mode, so this turns it on again for the next pass; a mode still on
    // would be turned off here.
    pilot.ChooseMenu(kMoveMode);
  }
}

TEST_F(EditingWindow, SavingASymbolRedrawsItsInstancesElsewhere) {
  PutSymbol(library, "PART", {});
  OpenSymbol("TOP", {Instance({}, "PART")});
  // OpenSymbol puts the next window into `child`, so the first one is kept here.
  const test::Pilot top = child;
  OpenSymbol("PART", {});
  // Tiling changes the canvas by itself and so has to come before the picture used for comparison
  // is taken.
  pilot.ChooseMenu(kTile);
  const auto before = top.Pixels(kCanvas);
  pilot.ChooseMenu(kDrawFilledCircle);
  Drag({}, {1000, 0});
  desktop.WillAnswer(Answer::Yes);
  pilot.ChooseMenu(kSave);
  EXPECT_NE(top.Pixels(kCanvas), before);
}

TEST_F(EditingWindow, UndoDoesNotBringBackTheOldDrawingOfASymbol) {
  PutSymbol(library, "PART", {Line({}, {500, 0})});
  OpenSymbol("TOP", {Instance({}, "PART")});
  pilot.ChooseMenu(kSnapObjectMode);
  // The instance is already on the grid. The step recorded for Undo therefore moves nothing, and
  // any difference in the picture after Undo can come only from PART's old drawing.
  Click({{200, 0}});
  // PART is stored behind the editor's back here, so the loaded symbols are cleared and the frame
  // is told by hand.
  PutSymbol(library, "PART", {Line({}, {500, -500})});
  frame.State().library->Symbols().Clear();
  frame.TellOfSavedSymbol("PART");
  const auto refreshed = Picture();
  pilot.ChooseMenu(kUndo);
  EXPECT_TRUE(Picture() == refreshed);
}

TEST_F(EditingWindow, KeysAndDragsMoveTheView) {
  NewSymbol();
  for (const char* key : {"PgDown", "PgDown", "Up", "Alt+PgUp", "Right"}) pilot.Press(key);
  EXPECT_EQ(PagePoint(), "   2.300   14.500 ");
  pilot.Press("Alt+F7");
  Drag({1000, -1000}, {0, 0});
  // The drag brought the point 1000 to the right and 1000 below to the origin's old place on the
  // canvas: 2.300 grows to 3.300 and 14.500 falls to 13.500, in inches of 1000 units.
  EXPECT_EQ(PagePoint(), "   3.300   13.500 ");
  const auto panned = Picture();

  pilot.Press("F7");
  Drag({}, {1000, -1000});
  EXPECT_NE(Picture(), panned);
  pilot.Press("Ctrl+Backspace");
  EXPECT_EQ(Picture(), panned);
}

TEST_F(EditingWindow, TheZoomStaysOnItsScale) {
  NewSymbol();
  // Sets a zoom in one showing of the dialog and reads it back from a second, which shows the
  // value in force and not merely what was typed.
  const auto zoom = [&](std::function<void(const test::Pilot&)> choose) {
    desktop.WillWorkDialog("Set Zoom Scale", [&](const test::Pilot& dialog) {
      choose(dialog);
      dialog.Click(102);
    });
    pilot.Press("F5");
    double shown = 0;
    desktop.WillWorkDialog("Set Zoom Scale", [&](const test::Pilot& dialog) {
      shown = std::stod(dialog.Text(101));
      dialog.Click(103);
    });
    pilot.Press("F5");
    return shown;
  };
  // Text that is no number keeps the 2 set before it, while too large and too small values stop at
  // 100 and 0.01. The zoom moves in steps, so 3 percent of difference is allowed.
  for (const auto& [typed, factor] :
       {std::pair{"2", 2.0}, {"big", 2.0}, {"nan", 2.0}, {"1e30", 100.0}, {"0", 0.01}}) {
    EXPECT_NEAR(zoom([&](auto& dialog) { dialog.Type(101, typed); }) / factor, 1, 0.03) << typed;
  }
  EXPECT_NEAR(zoom([](auto& dialog) { dialog.Click(104, {360, 30}); }), 10, 0.3);
}

}  // namespace
}  // namespace objecteditor
