// The roads of the system, each through the built programs. Windows get real keys and clicks.

#include <gmock/gmock.h>

#include <regex>

#include "pagefiles/page_file.h"
#include "tests/system/editor_user.h"
#include "tests/system/example.h"
#include "tests/system/programs.h"

namespace {

using test::Program;
using test::Screen;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kConverter[] = "Conversion to KALVERx";
constexpr char kManager[] = "KALVERx Library Manager";

// Each test gets its own copy of the example, in which the programs and the test itself find drive
// C:. Programs inherit the current directory and the environment when they start, so GoTo() and
// Screen come before them.
struct Roads : test::ExampleTest {
  // Each as "designator section template", and its pins' numbers when it has its own.
  static std::vector<std::string> PartsOn(std::string_view path) {
    std::vector<std::string> parts;
    const auto page = pagefiles::StoredPage::Decode(Read(path));
    for (const pagefiles::ComponentInstance& part : page.value().Components()) {
      // An instance without a section can't be written in this form and is left out.
      if (!part.section) continue;
      parts.push_back(part.refd->text + " " + part.section->text + " " + part.template_name);
      // Adds to the entry just made: a gate with pins of its own reads "U1 c NAND2 9 10 8", a part
      // without them stays "R4 a RESISTOR".
      for (const auto& pin : part.pins) parts.back() += " " + pin.name.value().text;
    }
    return parts;
  }

  // Without a display, answering No to any question.
  static int Run(std::vector<std::string> arguments, const std::string& input = "") {
    // The input is a file with an end, so a program that asks more than was prepared meets the end
    // of the file instead of waiting. One that hangs gives -1, which no test here expects.
    return Program(std::move(arguments), input).Wait();
  }

  // The commands are the letters of the Convert menu.
  static void Convert(const Screen& screen, const std::string& command, const std::string& file,
                      const std::string& last_output) {
    // `last_output` has to be the file that the conversion writes last, and must not exist
    // beforehand, or the wait is over before the work is.
    Program pelidor({"pelidor"});
    screen.Answer(kConverter, "alt+c " + command);
    screen.Enter("Select ", file);
    test::WaitForFile(last_output);
    screen.Answer(kConverter, "alt+c x");
    EXPECT_EQ(pelidor.Wait(), 0);
  }

  // Decompiles NAME.ldx to NAME.lib, and compiles that to another library.
  static void Recompile(const Screen& screen, const std::string& name, const std::string& other) {
    // `name` and `other` come without an extension. The steps follow the windows: a click goes to
    // the active window, so the manager must be in front again before Compile is clicked, and
    // leaving it brings up a box that wants a yes.
    Program ulmanto({"ulmanto"});
    screen.Enter(kManager, name + ".ldx");
    screen.Click({570, 224});  // Decompile A
    screen.Enter("Decompile to Library File", name + ".lib");
    screen.WaitFor(kManager);
    screen.Click({570, 274});  // Compile
    screen.Enter("Select Library to Compile", name + ".lib");
    screen.Enter("Compile to Library File", other + ".ldx");
    screen.Answer(kManager, "Escape");
    screen.Answer("Exit", "alt+y");
    EXPECT_EQ(ulmanto.Wait(), 0);
  }
};

TEST_F(Roads, OlderLibraryIsConvertedExtendedAndRecompiled) {
  GoTo("older");
  // Sets DISPLAY, without which the windowed programs below can't start.
  const Screen screen(sandbox);
  Convert(screen, "l", "latch.lbr", "latch.ldx");

  test::EditorUser editor(screen);
  editor.AddAndSelectLibrary("latch.ldx");
  editor.DrawBoxSymbol("BODY");
  editor.DrawTemplateWithOnePin("GATE", "BODY");
  editor.DefineMultiple("QUAD", "GATE", {"11", "12", "13", "14"});
  EXPECT_EQ(editor.Exit(), 0);

  Recompile(screen, "C:/older/latch", "C:/older/again");
  // Every run of blanks and line ends becomes one blank, so the expected pieces don't depend on
  // how the source is laid out in lines and columns.
  const std::string source = std::regex_replace(Read("latch.lib"), std::regex("\\s+"), " ");
  // The pieces repeat what EditorUser drew: the box of 1000 by 500 mils has its lower side at
  // -500, since down is negative in the source, and the symbol stands at 500. The four pin names
  // became sections a to d with pins 11 to 14.
  for (const char* expected :
       {"MULTIPLE 74LS00 ", "TEMPLATE 7400D ", "COMPONENT RES ",
        "SYMBOL BODY 1 RECTANGLE 0 0 1000 -500 ", " 1 V 0 0 I ? ", " 1 SYMBOL BODY 500 0 0 1024 ",
        "MULTIPLE QUAD QUAD DIP14 U ",
        " 4 1000 GATE a 1 11 ? ? GATE b 1 12 ? ? GATE c 1 13 ? ? GATE d 1 14 ? ? "}) {
    EXPECT_THAT(source, HasSubstr(expected));
  }
  Recompile(screen, "C:/older/again", "C:/older/third");
  EXPECT_EQ(Read("again.lib"), Read("latch.lib"));
}

TEST_F(Roads, OlderDesignIsConvertedAndBackAnnotated) {
  GoTo("older");
  const Screen screen(sandbox);
  Convert(screen, "l", "latch.lbr", "latch.ldx");
  Convert(screen, "a", "latch.p01", "latch.spj");
  // An empty list of errors, not a missing one, which would read as "<missing>".
  EXPECT_EQ(Read("latch.err"), "");
  EXPECT_THAT(PartsOn("latch.w01"),
              ElementsAre("U1 a 7400A", "U1 b 7400B", "R1 a RES", "R2 a RES"));
  // Kept because back annotation rewrites the page; the last check finds these bytes again in
  // latch.z01.
  const std::string converted = Read("latch.w01");

  // The path is in capitals with backslashes, while the files are read below in small letters:
  // programs and test alike find names in any letter case.
  Program voskaren({"voskaren", "C:\\OLDER\\LATCH.SPJ"});
  screen.Enter("Select Reference File", "latch.ref");
  EXPECT_EQ(voskaren.Wait(), 0);
  // Section and template change together: "U1 a 7400A" is "U1 c 7400C" now. Section a has moved to
  // the second page, which is why both pages are checked.
  EXPECT_THAT(PartsOn("latch.w01"),
              ElementsAre("U1 c 7400C", "U1 b 7400B", "R10 a RES", "R2 a RES"));
  EXPECT_THAT(PartsOn("latch.w02"), ElementsAre("U1 a 7400A", "U1 d 7400D"));
  EXPECT_EQ(Read("latch.z01"), converted);
}

TEST_F(Roads, NetlistGivesABillThatTheViewerShows) {
  const Screen screen(sandbox);
  Program tarrik({"tarrik", "C:\\JOBS\\BLINKER.NPL"});
  screen.WaitFor("Bill of Materials");
  screen.Click({75, 255});  // Delimited
  screen.Click({75, 135});  // KalverX
  screen.Answer("View BOM File", "alt+y");
  screen.Answer("BLINKER.BOM - Kalver Viewer", "alt+F4");
  screen.Answer("Bill of Materials", "Escape");
  EXPECT_EQ(tarrik.Wait(), 0);
  // Equal parts share a row: C2 and C3 make one row with the quantity 2.
  EXPECT_THAT(Read("C:/jobs/blinker.txt"),
              testing::StartsWith("1,1,\"100k\",\"Resistor, 1%, 0805\",\"R2\"\r\n"
                                  "2,2,\"100n\",\"Capacitor, ceramic, 0805\",\"C2,C3\"\r\n"));
  EXPECT_THAT(Read("C:/jobs/blinker.bom"),
              HasSubstr("   6   1  74HC00    Quad 2-input NAND gate        U1 "));
}

TEST_F(Roads, NetlistGivesReportsWithoutADisplay) {
  GoTo("jobs");
  // The line "y" agrees to the question whether to view the report. Without a display it goes to
  // standard output, and the next check allows nothing else there.
  Program quillor({"quillor", "blinker.spj", "blinker.npl"}, "y\n");
  EXPECT_EQ(quillor.Wait(), 0);
  EXPECT_EQ(quillor.Output(), Read("blinker.rep"));
  EXPECT_THAT(quillor.Output(), HasSubstr("\r\nCLOCK\r\n"
                                          "              * C:\\JOBS\\BLINKER.W01\r\n"
                                          "              * C:\\JOBS\\BLINKER.W02\r\n"));
  EXPECT_EQ(Run({"holvenk", "blinker.drc", "blinker.npl"}), 0);
  EXPECT_THAT(Read("blinker.drc"),
              HasSubstr("FLOATING INPUTS\r\nU2 - I1    * Divider and lamps\r\n"));
}

TEST_F(Roads, AChangeOrderGoesToTheBoardAndBackIntoThePages) {
  GoTo("jobs");
  // Has to run before the netlist is edited, so that blinker.$$$ is made from the parts as they
  // were, with D2.
  ASSERT_EQ(Run({"dravento", "blinker.spj", "1"}), 0);
  EXPECT_THAT(Read("C:/pcb/files/blinker.$$$"), HasSubstr("*SIGNAL* LEFT\r\nU1C.10 U2A.5 \r\n"));

  std::string netlist = Read("blinker.npl");
  // `at` is the place of the first comma, so at + 2 is the digit, and ",D2," becomes ",D9,". A
  // changed place no longer matches, which ends the loop.
  for (size_t at; (at = netlist.find(",D2,")) != std::string::npos;) netlist[at + 2] = '9';
  ASSERT_TRUE(platform::ReplaceFile("blinker.npl", netlist));
  ASSERT_EQ(Run({"briskel", "blinker.spj"}), 0);
  // The input names the file to annotate from. The change order comes first and brings D9 into the
  // page; the example's own list follows in a second run.
  ASSERT_EQ(Run({"voskaren", "blinker.spj"}, "C:\\PCB\\FILES\\BLINKER.ECO\n"), 0);
  ASSERT_EQ(Run({"voskaren", "blinker.spj"}, "blinker.ref\n"), 0);
  EXPECT_THAT(
      PartsOn("blinker.w02"),
      ElementsAre("U2 a D_FLIP_FLOP 2 3 4 1 5 6", "U1 d NAND2 12 13 11", "U1 c NAND2 9 10 8",
                  "R4 a RESISTOR", "R3 a RESISTOR", "D1 a LED", "D9 a LED", "C3 a CAPACITOR"));
}

// The file dialogs move the current directory, and with it whatever is found from there.
TEST_F(Roads, ARelativeWindowsDirectoryStaysWhereTheProgramStarted) {
  // Drive C: is found from here, the sandbox, in this program too.
  sandbox.SetEnvironment("WINDIR", "windows");
  const std::string jobs = "windows/drives/c/jobs/";
  ASSERT_THAT(PartsOn(jobs + "blinker.w02"),
              testing::IsSupersetOf({"U1 c NAND2 9 10 8", "U1 d NAND2 12 13 11"}));
  ASSERT_EQ(Run({"voskaren", jobs + "blinker.spj"}, "C:\\JOBS\\BLINKER.REF\n"), 0);
  EXPECT_THAT(PartsOn(jobs + "blinker.w02"),
              testing::IsSupersetOf({"U1 d NAND2 12 13 11", "U1 c NAND2 9 10 8"}));
  EXPECT_FALSE(sandbox.Exists(jobs + "blinker.err"));

  // Lies outside drive C:, so the settings can't name it by a drive letter and have to hold its
  // full path.
  sandbox.Write("far/extra.ldx", Read("windows/drives/c/libs/parts.ldx"));
  const Screen screen(sandbox);
  test::EditorUser editor(screen);
  editor.AddAndSelectLibrary(sandbox.Path("far/extra.ldx"));
  EXPECT_EQ(editor.Exit(), 0);
  // The first library is named by its drive. For the second the pattern leaves the beginning open,
  // since the sandbox's folder differs from run to run.
  EXPECT_THAT(Read("windows/KALVERX.INI"),
              testing::ContainsRegex("^\\[LIBRARIES]\r\nLIB1=C:\\\\LIBS\\\\PARTS\r\n"
                                     "LIB2=[^\r\n]*/FAR/EXTRA\r\n"));
  // Choosing the library may have moved the editor into this folder. Had it then looked for
  // "windows" from there, its files could have landed beside the library.
  EXPECT_THAT(sandbox.List("far"), ElementsAre("extra.ldx"));
}

TEST_F(Roads, AProgramThatCannotStartFails) {
  // The netlist exists and no Screen was made, so the missing display is what stops these. The
  // tools below need no display and fail for want of arguments. A crash or a hang would give -1,
  // not 1.
  for (const char* windowed : {"ulmanto", "orvelta", "pelidor", "tarrik"}) {
    EXPECT_EQ(Run({windowed, "C:/jobs/blinker.npl"}), 1) << windowed;
  }
  for (const char* tool : {"voskaren", "dravento", "quillor", "holvenk", "briskel"}) {
    EXPECT_EQ(Run({tool}), 1) << tool;
  }
}

}  // namespace
