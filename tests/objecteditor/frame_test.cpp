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

TEST(StartUp, TheSplashHoldsBackInputForItsTime) {
  test::Sandbox sandbox;
  test::FakeClock clock;
  test::Desktop desktop(sandbox);
  Frame frame;
  const test::Pilot pilot(frame.Window());
  clock.Advance(platform::Milliseconds(3499));
  pilot.Press("Alt+F4");
  EXPECT_TRUE(pilot.IsVisible(Frame::kSplash));
  clock.Advance(platform::Milliseconds(1));
  EXPECT_FALSE(pilot.IsVisible(Frame::kSplash));

  EXPECT_THAT(pilot.Rows(201), ElementsAre("NO LIBRARIES"));
  pilot.Click(202);
  EXPECT_FALSE(desktop.HasWindow("Untitled"));
  pilot.Press("Alt+F4");
  EXPECT_EQ(desktop.TakeQuitRequest(), 0);
}

TEST(StatusStrip, WritesMilsAsInchesOfOneWidth) {
  for (const auto& [mils, text] :
       {std::pair{50, "  0.050"}, {-50, " -0.050"}, {16000, " 16.000"}, {-15000, "-15.000"}}) {
    EXPECT_EQ(FormatMils(mils), text);
  }
}

TEST_F(TheFrame, MenusAndToolBarFollowTheActiveWindow) {
  EXPECT_THAT(pilot.MenuTitles(), ElementsAre("&File", "&Help"));
  EXPECT_FALSE(pilot.IsEnabled(kUndo));

  NewSymbol();
  EXPECT_THAT(pilot.MenuTitles(), SizeIs(7));
  EXPECT_FALSE(pilot.IsMenuEnabled(kSetBoundingBox));
  pilot.Press("F8");
  pilot.Click(kMoveMode);
  pilot.ChooseMenu(1063);
  EXPECT_FALSE(pilot.IsMenuChecked(1057));

  WillFill("KALVERx Template List", {}, 102);
  pilot.Press("Ctrl+F12");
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
  pilot.PressF1OnMenu(kDrawPoint);
  EXPECT_FALSE(desktop.TakeQuitRequest());
  EXPECT_EQ(Mode(), "");
  // The tests do not run from the folder of the help file.
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre(HasSubstr("orvelta.hlp"), HasSubstr("orvelta.hlp")));

  pilot.Press("Shift+F1");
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
  EXPECT_EQ(LibraryWindow().SelectedRow(kLibraryList), 0);

  desktop.WillAnswer(Answer::No);
  LibraryWindow().ClickRow(kLibraryList, 1);
  EXPECT_FALSE(child.IsOpen());
  PutSymbol(second_library, "TOP", {Instance({}, "PART")});
  WillPickSymbol("TOP");
  LibraryWindow().Click(kEditSymbolButton);
  EXPECT_THAT(desktop.TakeTexts(), Contains("Symbol Not Found in Open Database"));
}

TEST_F(TheFrame, TheLibraryButtonsChangeTheListButNotTheOpenLibrary) {
  desktop.WillChooseFile("third");
  LibraryWindow().Click(207);
  desktop.WillAnswer(Answer::Yes);
  LibraryWindow().Click(206);
  EXPECT_THAT(LibraryWindow().Rows(kLibraryList), ElementsAre("second", sandbox.Path("third")));
  EXPECT_EQ(LibraryWindow().SelectedRow(kLibraryList), -1);
  OpenSymbol("STILL_FIRST", {});
}

TEST_F(TheFrame, ANewLibraryInThePlaceOfTheOpenOneIsWhereTheEditorWorksFromThen) {
  PutSymbol(library, "OLD", {Line({}, {1000, 0})});
  desktop.WillChooseFile("first.ldx");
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
  libstore::Library replaced = OpenLibrary(sandbox.Path("first.ldx"));
  EXPECT_EQ(Stored(replaced, "NEW").name, "NEW");
  const auto old = replaced.Exists(LibraryObjectKind::SYMBOL, "OLD");
  EXPECT_TRUE(old && !*old);
}

TEST_F(TheFrame, PreferencesRepaintAndAColourOutlivesCancel) {
  const std::string title = "KALVERx  Object Editor Preferences";
  NewSymbol();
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
