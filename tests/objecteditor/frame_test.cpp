/*
 * Checks the main frame around the editing windows: the splash at start, the status strip, menus
 * and tool bar, the ways out, help mode, the library list and the preferences. The start-up tests
 * build their own frame on a fake clock, because they need to act while the splash is still
 * showing. The others take the running editor of the fixture and work it through its menus, keys
 * and library window, then look at the texts shown, the windows left open and what was stored.
 */
#include "objecteditor/windows/edit_window.h"
#include "tests/objecteditor/running_editor.h"

namespace objecteditor {
namespace {

using namespace sample;
using platform::Answer;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

using TheFrame = RunningEditor;

// A click and then Alt+F4 arrive one millisecond before the splash ends at 3500. Both are held
// back, then carried out in that order: the point is drawn first, so that Exit finds a change to
// ask about. In the other order the frame would quit without a question.
TEST(StartUp, InputDuringTheSplashTakesEffectInItsOrderWhenTheSplashEnds) {
  test::Sandbox sandbox;
  test::FakeClock clock;
  test::Desktop desktop(sandbox);
  libstore::Library library = NewLibrary("first.ldx");
  // The settings have to be in place before the Frame is made, so that it starts with this
  // library.
  sandbox.WriteSettings("[LIBRARIES]\r\nLIB1=first\r\n");
  Frame frame;
  const test::Pilot pilot(frame.Window());
  desktop.WillWorkDialog("KALVERx Symbols List", [](const test::Pilot& list) { list.Click(803); });
  // Commands given directly work during the splash; only the pointer and key input further down
  // has to wait.
  EditSymbol(frame);
  pilot.ChooseMenu(kDrawPoint);
  const test::Pilot symbol = desktop.Window("Untitled Symbol");
  const std::vector<Color> empty = symbol.Pixels(kCanvas);
  clock.Advance(platform::Milliseconds(3499));
  symbol.Click(kCanvas, {100, 100});
  pilot.Press("Alt+F4");
  EXPECT_TRUE(pilot.IsVisible(Frame::kSplash));
  EXPECT_EQ(symbol.Pixels(kCanvas), empty);

  // The point is drawn, so that Exit asks to save it.
  desktop.WillAnswer(Answer::No);
  clock.Advance(platform::Milliseconds(1));
  test::Settle();
  EXPECT_FALSE(pilot.IsVisible(Frame::kSplash));
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre("Do You Want to Save Untitled Symbol 1?"));
  EXPECT_EQ(desktop.TakeQuitRequest(), 0);
}

TEST(StartUp, TheCloseButtonDuringTheSplashWaitsForItsEnd) {
  test::Sandbox sandbox;
  test::FakeClock clock;
  test::Desktop desktop(sandbox);
  Frame frame;
  const test::Pilot pilot(frame.Window());
  clock.Advance(platform::Milliseconds(1000));
  pilot.PressCloseButton();
  EXPECT_TRUE(pilot.IsVisible(Frame::kSplash));
  EXPECT_EQ(desktop.TakeQuitRequest(), std::nullopt);

  // 1000 and 2500 milliseconds make up the 3500 of the splash, and the close request held since
  // then goes through.
  clock.Advance(platform::Milliseconds(2500));
  test::Settle();
  EXPECT_EQ(desktop.TakeQuitRequest(), 0);
}

TEST(StatusStrip, WritesMilsAsInchesOfOneWidth) {
  // A mil is a thousandth of an inch, so 16000 reads 16.000. Each text is seven characters wide,
  // with the minus next to the first digit and blanks in front of it.
  for (const auto& [mils, text] :
       {std::pair{50, "  0.050"}, {-50, " -0.050"}, {16000, " 16.000"}, {-15000, "-15.000"}}) {
    EXPECT_EQ(FormatMils(mils), text);
  }
}

TEST_F(TheFrame, APaneDrawsItsWholeLineCentredOverItsEdges) {
  NewSymbol();
  pilot.ChooseMenu(kDrawRectangle);
  ASSERT_EQ(Prompt(), "Indicate location of upper left corner of rectangle");
  // The strip is laid out in fifths of the width. At 600 a fifth is 120: the mode pane runs from
  // 120 to 356 with its centre at 238, and the prompt pane from 358 to 596 with its centre at 477.
  struct Strip {
    int fifth;
    std::vector<int> inked;  // the columns that hold some of the strip's black text
    int ModeCentre() const { return (fifth + 3 * fifth - 4) / 2; }
    int PromptCentre() const { return (3 * fifth - 2 + 5 * fifth - 4) / 2; }
    // Relies on `inked` being in rising order, and on there being ink at or to the right of x.
    int FirstInkFrom(int x) const { return *std::ranges::lower_bound(inked, x); }
  };
  const auto strip_at = [&](int width) {
    pilot.Resize({width, 400});
    const std::vector<Color> pixels = pilot.Pixels(-1);
    Strip strip{width / 5};
    for (int x = 0; x < width; ++x) {
      // Looks only at the bottom kHeight rows, which hold the strip. A column counts as inked
      // once, at its first dark pixel, where red, green and blue add up to less than 192.
      for (size_t row = pixels.size() / width - StatusBar::kHeight; row < pixels.size() / width;
           ++row) {
        const Color pixel = pixels[row * width + x];
        if ((pixel & 0xFF) + (pixel >> 8 & 0xFF) + (pixel >> 16 & 0xFF) >= 192) continue;
        strip.inked.push_back(x);
        break;
      }
    }
    return strip;
  };
  // Wide enough for both texts, and too narrow for the prompt.
  const Strip wide = strip_at(1500);
  const Strip narrow = strip_at(600);
  // The distance from the centre of a pane to the start of its text, taken where the text fits.
  // Centred text keeps that distance at any width, so it tells where the text must begin in the
  // narrow strip.
  const int prompt_start = wide.FirstInkFrom(3 * wide.fifth - 2) - wide.PromptCentre();
  const int mode_start = wide.FirstInkFrom(wide.fifth) - wide.ModeCentre();
  // Makes sure that the prompt really is too wide at 600: it has to start more than 119 to the
  // left of its centre, which is beyond the pane's edge.
  ASSERT_LT(prompt_start, 3 * narrow.fifth - 2 - narrow.PromptCentre());
  EXPECT_NEAR(narrow.FirstInkFrom(narrow.fifth), narrow.ModeCentre() + mode_start, 1);
  const int spilled_start = narrow.PromptCentre() + prompt_start;

  // The search begins just before the expected start, so that the mode's text further left is not
  // taken for the prompt.
  EXPECT_NEAR(narrow.FirstInkFrom(spilled_start - 3), spilled_start, 1);
}

TEST_F(TheFrame, MenusAndToolBarFollowTheActiveWindow) {
  EXPECT_THAT(pilot.MenuTitles(), ElementsAre("&File", "&Help"));
  EXPECT_FALSE(pilot.IsEnabled(kUndo));

  NewSymbol();
  EXPECT_THAT(pilot.MenuTitles(), SizeIs(7));
  EXPECT_FALSE(pilot.IsMenuEnabled(kSetBoundingBox));
  // In a template window F8 opens a dialog. None is prepared here, since in a symbol window the
  // key must do nothing.
  pilot.Press("F8");
  pilot.Click(kMoveMode);
  pilot.ChooseMenu(1063);
  EXPECT_FALSE(pilot.IsMenuChecked(1057));

  WillFill("KALVERx Template List", {}, 102);
  pilot.Press("Ctrl+F12");
  // The new template window starts with its own pen and no mode. What was chosen for the symbol
  // stays with the symbol and is back in the menus once the template closes.
  EXPECT_TRUE(pilot.IsMenuEnabled(kSetBoundingBox));
  EXPECT_TRUE(pilot.IsMenuChecked(1057));
  EXPECT_FALSE(pilot.IsMenuChecked(kMoveMode));

  pilot.ChooseMenu(kClose);
  EXPECT_TRUE(pilot.IsMenuChecked(1063) && pilot.IsMenuChecked(kMoveMode));
  EXPECT_TRUE(pilot.IsEnabled(kUndo));

  pilot.ChooseMenu(kCloseAll);
  EXPECT_FALSE(desktop.HasWindow("Library Manager"));
  EXPECT_THAT(pilot.MenuTitles(), SizeIs(2));
  EXPECT_FALSE(pilot.IsEnabled(kUndo));
}

TEST_F(TheFrame, EveryWayOutAsksAndCancelKeepsEverythingOpen) {
  NewSymbol();
  pilot.ChooseMenu(kForceAllToSnap);
  // One Cancel for each of the three ways out that follow.
  for (int i = 0; i < 3; ++i) desktop.WillAnswer(Answer::Cancel);
  pilot.PressCloseButton();
  pilot.Press("Alt+F4");
  pilot.ChooseMenu(kCloseAll);
  EXPECT_THAT(desktop.TakeTexts(), testing::Each("Do You Want to Save Untitled Symbol 1?"));
  EXPECT_TRUE(child.IsOpen() && LibraryWindow().IsOpen());
  EXPECT_FALSE(desktop.TakeQuitRequest());

  desktop.WillAnswer(Answer::Yes);
  WillName("KEPT");
  pilot.ChooseMenu(kExit);
  EXPECT_EQ(desktop.TakeQuitRequest(), 0);
  EXPECT_EQ(Stored(library, "KEPT").name, "KEPT");
}

TEST_F(TheFrame, InHelpModeACommandShowsItsHelpInstead) {
  NewSymbol();
  pilot.Press("Shift+F1");
  pilot.ChooseMenu(kExit);
  // Asks for help on one menu item with F1. As with Exit above, help is shown and the command
  // itself is not carried out.
  pilot.PressF1OnMenu(kDrawPoint);
  EXPECT_FALSE(desktop.TakeQuitRequest());
  EXPECT_EQ(Mode(), "");
  // The tests do not run from the folder of the help file.
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre(HasSubstr("orvelta.hlp"), HasSubstr("orvelta.hlp")));

  pilot.Press("Shift+F1");
  // Esc leaves help mode, so the next command works as usual.
  pilot.Press("Esc");
  pilot.ChooseMenu(kDrawPoint);
  EXPECT_EQ(Mode(), "Draw Point");
}

TEST_F(TheFrame, SwitchingLibrariesClosesTheEditorsUnlessCancelled) {
  PutSymbol(library, "PART", {Line({}, {1000, 0})});
  OpenSymbol("TOP", {Instance({}, "PART")});
  pilot.ChooseMenu(kForceAllToSnap);
  desktop.WillAnswer(Answer::Cancel);
  LibraryWindow().ClickRow(kLibraryList, 1);
  EXPECT_TRUE(child.IsOpen());
  // The list had moved to the row clicked; Cancel has to put the selection back on the library
  // that is still open.
  EXPECT_EQ(LibraryWindow().SelectedRow(kLibraryList), 0);

  desktop.WillAnswer(Answer::No);
  LibraryWindow().ClickRow(kLibraryList, 1);
  EXPECT_FALSE(child.IsOpen());
  // PART exists in the first library only. The message below proves that the symbols loaded from
  // there are not used for the second one.
  PutSymbol(second_library, "TOP", {Instance({}, "PART")});
  WillPickSymbol("TOP");
  LibraryWindow().Click(kEditSymbolButton);
  EXPECT_THAT(desktop.TakeTexts(), Contains("Symbol Not Found in Open Database"));
}

TEST_F(TheFrame, TheLibraryButtonsChangeTheListButNotTheOpenLibrary) {
  desktop.WillChooseFile("third");
  LibraryWindow().Click(207);
  // Removing a library from the list is asked about first. It takes the selected row, which is
  // that of the open library, so no row is selected afterwards.
  desktop.WillAnswer(Answer::Yes);
  LibraryWindow().Click(206);
  EXPECT_THAT(LibraryWindow().Rows(kLibraryList), ElementsAre("second", sandbox.Path("third")));
  EXPECT_EQ(LibraryWindow().SelectedRow(kLibraryList), -1);
  // Works only if the first library is still open, although the list no longer names it.
  OpenSymbol("STILL_FIRST", {});
}

TEST_F(TheFrame, ANewLibraryInThePlaceOfTheOpenOneIsWhereTheEditorWorksFromThen) {
  PutSymbol(library, "OLD", {Line({}, {1000, 0})});
  desktop.WillChooseFile("first.ldx");
  // Yes agrees to replace the file of the library that is open at this moment.
  desktop.WillAnswer(Answer::Yes);
  LibraryWindow().Click(207);
  desktop.WillWorkDialog("KALVERx Symbols List", [](const test::Pilot& dialog) {
    EXPECT_THAT(dialog.Rows(801), testing::IsEmpty());
    dialog.Click(803);
  });
  LibraryWindow().Click(kEditSymbolButton);
  child = desktop.Window("Untitled Symbol");
  WillName("NEW");
  pilot.ChooseMenu(kSaveAs);
  // The file is opened afresh, so the check sees what the editor has written to disk.
  libstore::Library replaced = OpenLibrary(sandbox.Path("first.ldx"));
  EXPECT_EQ(Stored(replaced, "NEW").name, "NEW");
  const auto old = replaced.Exists(LibraryObjectKind::SYMBOL, "OLD");
  // The lookup has to succeed and also answer no; a failed lookup would not prove that OLD is
  // gone.
  EXPECT_TRUE(old && !*old);
}

TEST_F(TheFrame, PreferencesRepaintAndAColourOutlivesCancel) {
  const std::string title = "KALVERx  Object Editor Preferences";
  NewSymbol();
  // The increment is kept between 1 and 360: 0 is raised to 1 and 400 lowered to 360. 65535 ends
  // up at the low limit, not the high one.
  for (const auto& [typed, increment] :
       {std::pair{"0", 1}, {"400", 360}, {"65535", 1}, {"45", 45}}) {
    WillFill(title, {{125, typed}}, 101);
    pilot.Press("F2");
    EXPECT_EQ(Preferences().rotation_increment, increment);
  }
  desktop.WillChooseColor(0x0000FF);
  desktop.WillWorkDialog(title, [](const test::Pilot& dialog) {
    for (const int id : {104, 117, 102}) dialog.Click(id);
  });
  pilot.Press("F2");
  EXPECT_THAT(Picture(), testing::Not(Contains(0x0000FFu)));

  // The colour is not chosen again here. It was picked in the dialog that was then cancelled, and
  // shows now that this one is accepted.
  desktop.WillWorkDialog(title, [](const test::Pilot& dialog) {
    for (const int id : {111, 115, 101}) dialog.Click(id);
  });
  pilot.Press("F2");
  EXPECT_THAT(Picture(), Contains(0x0000FFu));
  Move({330, -170});
  EXPECT_EQ(pilot.Text(StatusBar::kCoordinatesPane), "   2.250   14.750 ");
}

}  // namespace
}  // namespace objecteditor
