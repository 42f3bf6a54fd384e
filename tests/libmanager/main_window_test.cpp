/*
 * Drives the library manager's window as a user would, and checks what it shows, says and leaves
 * on the disk. A test queues answers for coming dialogs on `desktop` and then acts through
 * `pilot`; the queue must be filled first, because a click has run its dialogs by the time it
 * returns. Afterwards the test takes the messages and reads the files back through the helpers of
 * Workbench. Taking messages empties their list, so a later check sees just what came since. The
 * last test opens no window and asks for its file dialog through the scripted user.
 */
#include "libmanager/window/main_window.h"

#include <fstream>

#include "platform/desktop/application.h"
#include "platform/desktop/boxes.h"
#include "tests/libmanager/workbench.h"
#include "tests/support/desktop.h"

namespace libmanager {
namespace {

using testing::Contains;
using testing::Not;

// Libraries made with Compile go around the window: their messages end up in `user`, so `desktop`
// holds nothing but what the window itself said.
struct Manager : Workbench {
  // `files` are in the order in which the button's dialogs ask for them: compiling asks for the
  // source, then for the library.
  void Choose(ControlId button, const Texts& files) {
    for (const std::string& file : files) desktop.WillChooseFile(sandbox.Path(file));
    pilot.Click(button);
  }
  void Enter(ControlId field, const std::string& text) {
    pilot.Type(field, text);
    pilot.Press("Enter");
  }
  // A path chosen in a dialog is shown in capitals, in the path fields and in messages alike. A
  // typed path stays as typed until a swap writes it anew.
  std::string Shown(std::string_view file) const { return platform::ToUpper(sandbox.Path(file)); }
  // A's path and button, then B's. The button reads "Close" while that side has a library open and
  // "Select" while it has none.
  Texts Sides() const {
    return {pilot.Text(kPathOfA), pilot.Text(kSelectA), pilot.Text(kPathOfB), pilot.Text(kSelectB)};
  }

  // The order of these three matters: the desktop must stand before the window is made, and the
  // pilot finds the window by its title, so the window must exist by then.
  test::Desktop desktop{sandbox};
  MainWindow window{platform::DesktopUser()};
  test::Pilot pilot = desktop.Window("KALVERx Library Manager");
};

// The full-screen client area is the screen less the caption bar, of which the offscreen platform
// draws a little.
TEST_F(Manager, TakesItsShareOfTheScreen) {
  const platform::Size screen = platform::ScreenSize();
  ASSERT_GE(screen.width, 800);
  // The products are taken before the divisions, as whole numbers: a width of 1366 gives 10928 /
  // 10 = 1092, where dividing first would give 1088.
  EXPECT_EQ(pilot.Frame(), (platform::Rect{0, platform::MenuBarHeight(), screen.width * 8 / 10,
                                           (screen.height - pilot.CaptionBar()) * 5 / 8}));
}

TEST_F(Manager, CompilesDecompilesAndCompilesToTheSameLibrary) {
  sandbox.Write("parts.lib", EverythingSource());
  Choose(kCompile, {"parts.lib", "parts.ldx"});
  Choose(kSelectA, {"parts.ldx"});
  // Rows that begin with three spaces are headings of a kind; they take up row numbers too, so
  // "7404" is row 1.
  EXPECT_THAT(pilot.Rows(kObjectList),
              ElementsAre("   Components", "7404", "   Multiples", "7400", "   Templates", "GATE",
                          "   Symbols", "ALL", "   Labels", "BUS", "   Connectors", "DB9"));
  Choose(kDecompile, {"again.lib"});
  Choose(kCompile, {"again.lib", "again.ldx"});
  EXPECT_EQ(sandbox.Read("again.ldx"), sandbox.Read("parts.ldx"));
  EXPECT_THAT(desktop.TakeTexts(), IsEmpty());

  // No file stands for a cancelled dialog. The directory is then not written, which the listing at
  // the end confirms.
  desktop.WillChooseFile(std::nullopt);
  pilot.Click(kDirectory);
  Texts dialogs;
  for (const auto& dialog : desktop.FileDialogs()) {
    dialogs.push_back(dialog.title + ":" + dialog.name);
  }
  EXPECT_THAT(dialogs,
              ElementsAre("Select Library to Compile:", "Compile to Library File:parts.LDX",
                          "Select Source Library:", "Decompile to Library File:PARTS.LIB",
                          "Select Library to Compile:", "Compile to Library File:again.LDX",
                          "Directory of Library File:PARTS.DIR"));
  EXPECT_THAT(sandbox.List(), ElementsAre("again.ldx", "again.lib", "parts.ldx", "parts.lib"));
}

TEST_F(Manager, IncludesAreFoundBesideTheChosenSourceAndTypedLibrariesStay) {
  Compile(Labels("ROOT"), "a");
  Enter(kPathOfA, "a.ldx");
  sandbox.Write("src/main.lib", "INCLUDE gates.lib\r\n" + Labels("MAIN"));
  sandbox.Write("src/gates.lib", Labels("AND OR"));
  // A decoy: were the typed "a.ldx" looked up again in the folder the dialog moved to, this file
  // would be found in place of the library in A.
  sandbox.Write("src/a.ldx", "not the library that A is");
  Choose(kCompile, {"src/main.lib", "src/main.ldx"});
  EXPECT_THAT(desktop.TakeTexts(), IsEmpty());
  EXPECT_THAT(Names(sandbox.Path("src/main.ldx")), ElementsAre("AND", "MAIN", "OR"));

  // A was typed before the dialog moved the current directory, and is still the same file.
  pilot.Click(kSwap);
  pilot.Click(kSwap);
  EXPECT_THAT(Sides(), ElementsAre("A.LDX", "Close", "", "Select"));
  EXPECT_THAT(pilot.Rows(kObjectList), Contains("ROOT"));
  // This is the library in the sandbox's root, the one A holds open, so it may not be compiled
  // over.
  Choose(kCompile, {"src/main.lib", "a.ldx"});
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre(testing::EndsWith("Currently Open. Close it.")));
}

TEST_F(Manager, DeletesTheNamedRowAndCompressesAroundIt) {
  // The extra label shares its name with the symbol ALL, so a delete by name has to find objects
  // of two kinds.
  Compile(EverythingSource() + Labels("ALL"), "a");
  Enter(kPathOfA, "a.ldx");
  pilot.ClickRow(kObjectList, 1);
  // Row 2 is the heading of the multiples. Clicking it must leave the string from row 1 alone.
  pilot.ClickRow(kObjectList, 2);
  EXPECT_EQ(pilot.Text(kObjectString), "7404");
  pilot.Type(kObjectString, "all");
  pilot.Click(kDelete);
  EXPECT_EQ(desktop.TakeTexts().size(), 4);
  EXPECT_THAT(pilot.Rows(kObjectList),
              ElementsAre("   Components", "7404", "   Multiples", "7400", "   Templates", "GATE",
                          "   Symbols", "   Labels", "BUS", "   Connectors", "DB9"));

  // Compressing keeps the former file under the extension LBX, byte for byte, deleted objects
  // included.
  const std::string before = sandbox.Read("a.ldx");
  pilot.Click(kCompress);
  EXPECT_EQ(sandbox.Read("A.LBX"), before);
  EXPECT_THAT(Names("a.ldx"), ElementsAre("GATE", "7404", "7400", "BUS", "DB9"));
  // Records may move when the gaps close, so they are compared by content and not by offset.
  for (const auto& [kind, name] : {std::pair{TEMPLATE, "GATE"},
                                   {COMPONENT, "7404"},
                                   {MULTIPLE, "7400"},
                                   {LABEL, "BUS"},
                                   {CONNECTOR, "DB9"}}) {
    EXPECT_EQ(RecordBytes("a.ldx", kind, name), RecordBytes("A.LBX", kind, name));
  }

  const std::string length = std::to_string(sandbox.Read("a.ldx").size());
  // The dialog is worked while the click on kStatus below is still running. The function must
  // close it, and `length`, which it holds by reference, must live until then. The library was
  // just compressed, hence nothing is recoverable, and the symbol deleted above is not counted: 1
  // + 1 + 1 + 0 + 1 + 1 = 5.
  desktop.WillWorkDialog("Status of Source Library", [&](const test::Pilot& dialog) {
    EXPECT_EQ(dialog.Labels(), (Texts{"Library:",
                                      "A.LDX",
                                      "Total Bytes:",
                                      length,
                                      "Total Recoverable Bytes:",
                                      "0",
                                      "Number of Components:",
                                      "1",
                                      "Number of Multiples:",
                                      "1",
                                      "Number of Templates:",
                                      "1",
                                      "Number of Symbols:",
                                      "0",
                                      "Number of Labels:",
                                      "1",
                                      "Number of Connectors:",
                                      "1",
                                      "Total Number of Objects:",
                                      "5"}));
    dialog.Press("Enter");
  });
  pilot.Click(kStatus);
}

TEST_F(Manager, ADeleteThatFailsPartWayTellsOnceAndCountsWhatWent) {
  Compile("SYMBOL A\n0\nSYMBOL B\n0\n" + Labels("L"), "a");
  Enter(kPathOfA, "a.ldx");
  {
    // The root of the labels now leads beyond the file.
    std::fstream file(sandbox.Path("a.ldx"), std::ios::in | std::ios::out | std::ios::binary);
    // Offset 16 holds the root of the labels, lowest byte first, so these bytes give 65536. The
    // length is passed because the text begins with a zero and would otherwise count as empty.
    file.seekp(16).write("\0\0\1\0", 4);
  }
  // Yes to deleting everything, No to being asked about the objects one by one.
  desktop.WillAnswer(Yes);
  desktop.WillAnswer(No);
  pilot.Type(kObjectString, "*");
  pilot.Click(kDelete);
  EXPECT_THAT(desktop.TakeMessages(),
              ElementsAre(Message{"Delete All ALL OBJECTSS?", Icon::Question, "WARNING"},
                          Message{"Prompt before Deleting?", Icon::Question, "Prompt"},
                          Message{"ERROR - Reading File:\n A.LDX"},
                          Message{"2 - Objects Deleted", Icon::Information, "Number Deleted"}));
  // The symbols went before the labels were reached. L could not be deleted, so its row stays.
  EXPECT_THAT(pilot.Rows(kObjectList),
              ElementsAre("   Components", "   Multiples", "   Templates", "   Symbols",
                          "   Labels", "L", "   Connectors"));
  const auto symbols = Open("a.ldx").LiveEntries(SYMBOL);
  ASSERT_TRUE(symbols);
  EXPECT_THAT(*symbols, IsEmpty());
}

TEST_F(Manager, OutlivesDamagedLibraries) {
  // A record of 13 bytes, then the node whose first child becomes the node itself.
  const std::string whole = Compile(Labels("L"));
  std::string looping = whole;
  // The header takes 32 bytes and the record 13, so the node is at 45. Past its count of 2 bytes
  // and the 32 of an unused name comes the first child, whose other bytes are zero already; 45
  // therefore leads back to the same node.
  looping[45 + 2 + 32] = 45;
  const std::string reading = "ERROR - Reading File:\n BAD.LDX";
  // The library is 45 + 486 = 531 bytes long, so a cut at 300 goes through the node.
  for (const std::string& bytes : {whole.substr(0, 300), looping}) {
    sandbox.Write("bad.ldx", bytes);
    Enter(kPathOfA, "bad.ldx");
    pilot.Click(kStatus);
    pilot.Click(kCompress);
    Choose(kDecompile, {"bad.lib"});
    Choose(kDirectory, {"bad.dir"});
    EXPECT_EQ(desktop.TakeTexts(), Texts(5, reading));
    EXPECT_EQ(sandbox.Read("bad.ldx"), bytes);
    // The button reads "Close" here; A has to be empty before the next damaged library is entered.
    pilot.Click(kSelectA);
  }
  sandbox.Write("bad.ldx", "short");
  Enter(kPathOfA, "bad.ldx");
  pilot.Click(kDecompile);
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre(reading, "ERROR - Source Library Not Valid"));
  // The failed commands leave no half-written output and no LBX file.
  EXPECT_THAT(sandbox.List(), ElementsAre("bad.ldx", "out.ldx", "out.lib"));
  Enter(kPathOfA, "out.ldx");
  EXPECT_THAT(pilot.Rows(kObjectList), Contains("L"));
}

TEST_F(Manager, OpensSwapsAndClosesButNeverOneFileTwice) {
  Compile(Labels("L"), "one");
  const std::string one = Shown("one.ldx");
  Choose(kSelectA, {"one.ldx"});
  Choose(kSelectB, {"one.ldx"});
  Choose(kNewLibrary, {"one.ldx"});
  // One message from B and one from the new library; opening it in A gave none.
  EXPECT_EQ(desktop.TakeTexts(),
            Texts(2, "Library - " + one + "\nis currently loaded in Source\n"));
  EXPECT_THAT(Sides(), ElementsAre(one, "Close", "", "Select"));

  pilot.Click(kSwap);
  EXPECT_THAT(Sides(), ElementsAre("", "Select", one, "Close"));
  EXPECT_THAT(pilot.Rows(kObjectList), IsEmpty());
  // Another spelling of the path must still be known as the file that B has open.
  Enter(kPathOfA, "./one.ldx");
  Enter(kPathOfA, "none.ldx");
  EXPECT_THAT(desktop.TakeTexts(),
              ElementsAre("Library - " + one + "\nis currently loaded in Destination\n",
                          "ERROR - Opening File:\n NONE.LDX"));
  pilot.Click(kSelectB);
  // The text that led to no library stays in the field, ready to be corrected.
  EXPECT_THAT(Sides(), ElementsAre("none.ldx", "Select", "", "Select"));
}

TEST_F(Manager, CopiesIntoANewLibraryAndAsksBeforeEmptyingIt) {
  Compile(Labels("L M"), "a");
  Enter(kPathOfA, "a.ldx");
  Choose(kNewLibrary, {"New.ldx"});
  EXPECT_THAT(Sides(), ElementsAre("a.ldx", "Close", Shown("New.ldx"), "Close"));
  pilot.ClickRow(kLevel, int(LABEL));
  // With a single kind on show there are no headings, so row 1 is the second label, M.
  pilot.ClickRow(kObjectList, 1);
  pilot.Click(kCopy);
  desktop.WillAnswer(No);
  // B itself holds this file now, and that is no obstacle: the question is whether to empty it. No
  // leaves M in place.
  Choose(kNewLibrary, {"New.ldx"});
  EXPECT_THAT(Names("New.ldx"), ElementsAre("M"));
  desktop.WillAnswer(Yes);
  Choose(kNewLibrary, {"New.ldx"});
  // An empty library is its header alone: 24 zero bytes for the roots of the indexes, then the
  // mark of 8 bytes.
  EXPECT_EQ(sandbox.Read("New.ldx"), std::string(24, '\0') + test::Hex("'KALVERx' 00"));
  EXPECT_EQ(desktop.TakeTexts(),
            Texts(2, "Library - " + Shown("New.ldx") + "\nAlready Exists.  Overwrite?"));
}

TEST_F(Manager, WorksByKeyboardAlone) {
  Compile(Labels("AB AC B"), "a");
  EXPECT_EQ(pilot.FocusedId(), kPathOfA);
  pilot.Type(kPathOfA, "a.ldx");
  // The control ids follow the Tab order, so renumbering them or moving a control breaks this
  // loop. The first Tab also leaves the path field, which opens the library without Enter.
  for (int id = kSelectA; id <= kExit; ++id) {
    pilot.Press("Tab");
    ASSERT_EQ(pilot.FocusedId(), id);
    if (id == kLevel) {
      // Two rows up from where the level starts are the labels, as the list after the loop shows.
      pilot.Press("Up");
      pilot.Press("Up");
    }
    if (id == kAbout) {
      desktop.WillWorkDialog("About Ulmanto", [](const auto& dialog) { dialog.Press("Esc"); });
      pilot.Press("Enter");
    }
  }
  EXPECT_THAT(pilot.Rows(kObjectList), ElementsAre("AB", "AC", "B"));
  pilot.Press("Tab");
  EXPECT_EQ(pilot.FocusedId(), kObjectString);
  pilot.Type(kObjectString, "a*");
  // Leaving the field applies the wildcard, without regard to letter case, and brings the focus to
  // the list, where End picks the last row.
  pilot.Press("Tab");
  EXPECT_THAT(pilot.Rows(kObjectList), ElementsAre("AB", "AC"));
  pilot.Press("End");
  EXPECT_EQ(pilot.Text(kObjectString), "AC");
  // The same Level again would list everything, now that the string has no wildcard.
  pilot.ClickRow(kLevel, int(LABEL));
  EXPECT_THAT(pilot.Rows(kObjectList), Not(Contains("B")));

  desktop.WillAnswer(No);
  pilot.Press("Esc");
  EXPECT_FALSE(desktop.TakeQuitRequest());
  desktop.WillAnswer(Yes);
  pilot.Press("Esc");
  // The request carries the exit code, so a request with 0 differs from no request at all.
  EXPECT_EQ(desktop.TakeQuitRequest(), 0);
  const Message question{"Are you sure you want to Exit", Icon::Information, "Exit"};
  EXPECT_THAT(desktop.TakeMessages(), ElementsAre(question, question));
}

TEST_F(Manager, ObjectListTakesTheSizeItsFrameIsDraggedTo) {
  const platform::Size before = pilot.SizeOf(kObjectList);
  const auto drag = [&](platform::Point from, platform::Point to) {
    pilot.PressButton(kObjectList, from);
    pilot.MovePointer(kObjectList, to);
    pilot.ReleaseButton(kObjectList, to);
  };
  // Grabbed 2 inside the lower right corner and moved by 30 and 20, the list must grow by just
  // that much.
  drag({before.width - 2, before.height - 2}, {before.width + 28, before.height + 18});
  EXPECT_EQ(pilot.SizeOf(kObjectList), (platform::Size{before.width + 30, before.height + 20}));
  // Within the rows a drag is no resizing, and a corner dragged past the other stops short of it.
  drag({before.width / 2, before.height / 2}, {before.width, before.height});
  // Now the upper left corner goes far beyond the lower right one; the size must come out small
  // but above zero.
  drag({1, 1}, {before.width * 2, before.height * 2});
  const platform::Size after = pilot.SizeOf(kObjectList);
  EXPECT_GT(after.width, 0);
  EXPECT_LT(after.width, before.width / 2);
  EXPECT_LT(after.height, before.height / 2);
}

using FileDialogFolder = Workbench;

TEST_F(FileDialogFolder, IsThatOfTheFirstConfiguredLibrary) {
  for (const auto& [settings, folder] : {
           // Z stands first in the file though A sorts before it, so the order of lines decides.
           // The folder is the path without its last part, which for "C:\TTL" leaves "C:".
           std::pair{"[LIBRARIES]\nZ=C:\\LIBS\\TTL\nA=D:\\X\\Y\n", "C:\\LIBS"},
           {"[LIBRARIES]\nLIB1=C:\\TTL\n", "C:"},
           {"[PCB]\nDIR=C:\\PCB\\X\n", ""},
       }) {
    sandbox.WriteSettings(settings);
    FileDialogs(user).AskOpenFile("", kLibraryFiles);
    EXPECT_EQ(user.file_requests.back().folder, folder);
  }
}

}  // namespace
}  // namespace libmanager
