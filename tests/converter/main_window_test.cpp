/*
 * Drives the converter's main window as a user would, through menu commands, file dialogs and
 * message boxes on a test desktop. A conversion runs inside the menu command that starts it, so
 * every file choice, answer and dialog action has to be queued before that command. Afterwards the
 * tests look at the texts shown, the files in the job directory, and whether a progress dialog is
 * still open.
 */
#include "converter/main_window.h"

#include "converter/progress_dialog.h"
#include "platform/desktop/application.h"
#include "platform/system/paths.h"
#include "tests/converter/fixtures.h"
#include "tests/support/desktop.h"

namespace converter {
namespace {

struct Window : testing::Test {
  // The offset table lies in the sandbox itself and the input files in job, so the two directories
  // can be told apart.
  Window() {
    sandbox.Write("PELIDOR.TBL", "");
    sandbox.Write("job/parts.lbr", test::LegacyLibraryBuilder().Add("RES", TwoPinBody()).Bytes());
    sandbox.Write("job/amp.cfg", "LIBR1=PARTS.LBR\r\n");
    sandbox.Write("job/amp.p01", OldPage().Part(0, 0, "RES,R1").Bytes());
  }
  void Choose(int command, std::string_view file) {
    desktop.WillChooseFile(sandbox.Path(file));
    pilot.ChooseMenu(command);
  }

  // The order of the members matters: the desktop needs the sandbox, and the pilot looks for the
  // main window by its title, so the window has to exist by then.
  test::Sandbox sandbox;
  test::Desktop desktop{sandbox};
  MainWindow window;
  test::Pilot pilot = desktop.Window("Conversion to KALVERx");
};

TEST_F(Window, EachCommandRunsItsConversion) {
  desktop.IgnoreDialogs("Convert ");
  // Stands for a file dialog closed without a choice. The three files written by the constructor
  // must remain the only ones.
  desktop.WillChooseFile(std::nullopt);
  pilot.ChooseMenu(kConvertLibrary);
  EXPECT_EQ(sandbox.List("job").size(), 3u);

  Choose(kConvertLibrary, "job/parts.lbr");
  Choose(kConvertPage, "job/amp.p01");
  EXPECT_FALSE(sandbox.Exists("job/amp.SPJ"));
  Choose(kConvertHierarchicalPage, "job/amp.p01");
  // Both files exist by now, amp.W01 from the page command and amp.SPJ from the hierarchical one,
  // so converting all pages asks twice.
  desktop.WillAnswer(Answer::Yes);
  desktop.WillAnswer(Answer::Yes);
  Choose(kConvertAllPages, "job/amp.p01");
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre("Overwrite File - " + sandbox.Path("job/amp.W01"),
                                               "Overwrite File - " + sandbox.Path("job/amp.SPJ")));
  EXPECT_THAT(sandbox.List("job"), testing::IsSupersetOf({"amp.X01", "parts.LDX"}));
  EXPECT_EQ(desktop.FileDialogs().front().title, "Select Library to Convert");
  EXPECT_THAT(desktop.FileDialogs().back().filters,
              ElementsAre(StartsWith("All Pages & Levels (*.p01)"), StartsWith("All Files (*.*)")));
  EXPECT_FALSE(desktop.HasWindow("Convert "));
}

TEST_F(Window, TheOffsetTableIsReadWhereTheConverterStarted) {
  // Read there, this one would be reported as short of numbers.
  sandbox.Write("job/PELIDOR.TBL", "TTL RES 1\r\n");
  desktop.IgnoreDialogs("Convert ");
  Choose(kConvertLibrary, "job/parts.lbr");
  // The current directory is now job, so a table looked up by its bare name would be the wrong one
  // in the next command.
  EXPECT_TRUE(platform::IsSameFile(platform::CurrentDirectory(), sandbox.Path("job")));
  Choose(kConvertPage, "job/amp.p01");
  EXPECT_THAT(desktop.TakeTexts(), testing::IsEmpty());
  EXPECT_TRUE(sandbox.Exists("job/amp.W01"));
}

// The first and the last row of a control in which something stands out from its background.
std::pair<int, int> InkedRows(const test::Pilot& dialog, int id) {
  const std::vector<platform::Color> pixels = dialog.Pixels(id);
  const int width = dialog.SizeOf(id).width;
  std::pair<int, int> rows{-1, -1};
  for (size_t i = 0; i < pixels.size(); ++i) {
    // The top left pixel stands for the background.
    if (pixels[i] == pixels[0]) continue;
    const int row = int(i) / width;
    // Pixels run row by row, so the first row is set once and the last moves on with each find; at
    // a width of 100, pixel 250 is in row 2. Both stay -1 if nothing stands out.
    rows = {rows.first < 0 ? row : rows.first, row};
  }
  return rows;
}

TEST_F(Window, CancelStopsARunningConversion) {
  using enum ProgressDialog::ControlId;
  struct Case {
    int command;
    std::string chosen, caption, phase;
    // The control that has to show the phase, and the one that has to be blank meanwhile: reading
    // a library directory uses the whole area, a page conversion the phase line.
    ProgressDialog::ControlId shown_in, empty;
    std::string output;
  };
  for (const Case& c :
       {Case{kConvertLibrary, "job/parts.lbr", "Convert Library: parts.lbr",
             "READING AND SORTING LIBRARY DIRECTORY", kWholeArea, kPhase, "job/parts.LDX"},
        Case{kConvertAllPages, "job/amp.p01", "Convert Page: amp.p01", "READING CONFIG FILE",
             kPhase, kWholeArea, "job/amp.W01"}}) {
    desktop.WillWorkDialog(c.caption, [&](const test::Pilot& dialog) {
      EXPECT_EQ(dialog.Text(c.shown_in), c.phase);
      EXPECT_EQ(dialog.Text(c.empty), "");
      dialog.Click(ProgressDialog::kCancel);
    });
    // Cancelling counts as an error, so the run still ends with the offer to view the listing,
    // which is declined here.
    desktop.WillAnswer(Answer::No);
    Choose(c.command, c.chosen);
    EXPECT_THAT(desktop.TakeTexts(), ElementsAre(StartsWith("ERRORS Found"))) << c.caption;
    EXPECT_FALSE(sandbox.Exists(c.output));
    EXPECT_FALSE(desktop.HasWindow("Convert "));
  }
}

// The dialog takes input only while a box of the conversion is up.
TEST_F(Window, OnlyCancelEndsTheProgressDialog) {
  sandbox.Write("job/amp.W01", "former");
  desktop.IgnoreDialogs("Convert ");
  // The question holds the conversion up, which gives the test time to try the close button on the
  // dialog behind it.
  desktop.WhileBoxShows("Overwrite File", [&] {
    const test::Pilot progress = desktop.Window("Convert Page: amp.p01");
    progress.PressCloseButton();
    EXPECT_TRUE(progress.IsOpen());
  });
  desktop.WillAnswer(Answer::Yes);
  Choose(kConvertPage, "job/amp.p01");
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre(StartsWith("Overwrite File")));
  // The page was written, so the close button did not cancel the conversion either.
  EXPECT_NE(sandbox.Read("job/amp.W01"), "former");
  EXPECT_FALSE(desktop.HasWindow("Convert "));
}

TEST_F(Window, TheLibraryDirectoryIsReadOverTheWholeDialog) {
  desktop.WillWorkDialog("Convert Library: parts.lbr", [&](const test::Pilot& dialog) {
    // The dialog's size is given in dialog units and converted to pixels here, so the check does
    // not depend on the font's size.
    const platform::Rect client = platform::DialogUnits({0, 0, 167, 81});
    EXPECT_EQ(dialog.SizeOf(ProgressDialog::kWholeArea),
              (platform::Size{client.width, client.height}));
    const auto [first, last] = InkedRows(dialog, ProgressDialog::kWholeArea);
    EXPECT_GT(first, 50) << "below the upper band";
    // The text is centred when the space above it equals the space below: in a height of 132, rows
    // 60 and 71 add up to 131. The 4 leaves room for rounding and the shape of the letters.
    EXPECT_NEAR(first + last, client.height, 4);
    dialog.Click(ProgressDialog::kCancel);
  });
  desktop.WillAnswer(Answer::No);
  Choose(kConvertLibrary, "job/parts.lbr");
}

// The user need not answer box after box of a conversion that has gone wrong.
TEST_F(Window, CancelWorksWhileABoxOfTheConversionIsUp) {
  test::LegacyLibraryBuilder cut;
  for (const char* name : {"R1", "R2", "R3"}) cut.Add(name, TwoPinBody());
  // The directory holds three entries of 14 bytes and ends at 558. One byte is kept behind it, so
  // the directory can be read but no object can.
  constexpr size_t kBehindDirectory = 516 + 3 * 14 + 1;
  sandbox.Write("job/cut.lbr", cut.Bytes().substr(0, kBehindDirectory));
  sandbox.Write("job/cut.LDX", "former");
  sandbox.Write("job/amp.W01", "former");
  const auto cancel = [&](std::string progress) {
    // The caption is captured by value because the callback runs long after `cancel` has returned.
    // The dialog is looked up only then, as it does not exist before the command starts.
    return [this, progress] { desktop.Window(progress).ClickOnScreen(ProgressDialog::kCancel); };
  };
  desktop.IgnoreDialogs("Convert ");

  desktop.WillAnswer(Answer::Yes);
  desktop.WhileBoxShows("ERROR Reading Object", cancel("Convert Library: cut.lbr"));
  desktop.WillAnswer(Answer::No);
  Choose(kConvertLibrary, "job/cut.lbr");
  // The error appears once: after the cancel, R2 and R3 must not bring up boxes of their own.
  EXPECT_THAT(desktop.TakeTexts(),
              ElementsAre(StartsWith("Overwrite File"), "ERROR Reading Object from the Library",
                          StartsWith("ERRORS Found")));

  desktop.WhileBoxShows("Overwrite File", cancel("Convert Page: amp.p01"));
  // Agreeing to overwrite does not undo the cancel given while the question was up, so amp.W01 has
  // to stay as it was.
  desktop.WillAnswer(Answer::Yes);
  desktop.WillAnswer(Answer::No);
  Choose(kConvertPage, "job/amp.p01");
  EXPECT_THAT(desktop.TakeTexts(),
              ElementsAre(StartsWith("Overwrite File"), StartsWith("ERRORS Found")));

  EXPECT_EQ(sandbox.Read("job/cut.LDX"), "former");
  EXPECT_EQ(sandbox.Read("job/amp.W01"), "former");
  // The exact list also shows that neither run left a partial file behind.
  EXPECT_THAT(sandbox.List("job"),
              testing::UnorderedElementsAre("amp.cfg", "amp.p01", "amp.ERR", "amp.W01", "cut.lbr",
                                            "cut.ERR", "cut.LDX", "parts.lbr"));
  EXPECT_FALSE(desktop.HasWindow("Convert "));
}

TEST_F(Window, AboutAndExit) {
  desktop.WillWorkDialog("About Pelidor", [](const test::Pilot& dialog) {
    EXPECT_THAT(dialog.Labels(),
                testing::Contains("Conversion from KALVER to KALVERx for Windows"));
    dialog.Press("Esc");
  });
  pilot.ChooseMenu(kAbout);
  // The menu command and the close button have to lead to the same request to quit, with exit
  // status 0.
  pilot.ChooseMenu(kExit);
  EXPECT_EQ(desktop.TakeQuitRequest(), 0);
  pilot.PressCloseButton();
  EXPECT_EQ(desktop.TakeQuitRequest(), 0);
}

}  // namespace
}  // namespace converter
