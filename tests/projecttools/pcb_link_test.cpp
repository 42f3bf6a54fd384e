// The three tools of the PCB link as real processes, without a display.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "tests/projecttools/backannotate/logic_design.h"
#include "tests/projecttools/netlist_text.h"
#include "tests/support/sandbox.h"

namespace {

using namespace platform;
using namespace test;
using testing::ElementsAre;

int Shell(const std::string& command) {
  const int status = std::system((command + " 2>>boxes").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Two gates of U1 in a row, the second loaded by a resistor.
std::string Amplifier(const std::string& resistor, int first_gate, int second_gate) {
  const auto pin = [](int gate, int n) { return Format("1,U1,I,%d,1", 3 * gate + n); };
  return NetlistText()
      .Part({"U1", "74LS00"})
      .Part({"U1", "74LS00"})
      .Part({resistor})
      .Net("IN", {pin(first_gate, 1), pin(first_gate, 2)})
      .Net("MID", {pin(first_gate, 3), pin(second_gate, 1), pin(second_gate, 2)})
      .Net("OUT", {pin(second_gate, 3), "3," + resistor + ",X,1,2"})
      .Text();
}

TEST(PcbLink, CarriesAChangeOfTheNetlistThroughToThePages) {
  Sandbox sandbox;
  const std::string jobs = "windows/drives/c/jobs/";
  const std::string files = "windows/drives/c/my pcb/files/";
  const std::string job = jobs + "a b;c&d";
  const std::string project = " 'C:\\JOBS\\a b;c&d.SPJ' ";
  sandbox.WriteSettings("[PCB]\r\nDIR=C:\\MY PCB\r\n[LIBRARIES]\r\nLIB1=logic\r\n");
  sandbox.Write("logic.ldx", LogicLibrary());
  std::filesystem::create_directories(files);
  std::filesystem::create_symlink(KALVER_TOLVRIN, files + "../TOLVRIN.EXE");
  const std::string gates = PageOf({Nand("U1", 'a'), Nand("U1", 'b')});
  sandbox.Write(job + ".spj", ProjectOf({"C:\\JOBS\\a b;c&d.W01", "C:\\JOBS\\a b;c&d.W02"}));
  sandbox.Write(job + ".w01", gates);
  sandbox.Write(job + ".w02", PageOf({Resistor("R1")}));

  sandbox.Write(job + ".npl", Amplifier("R1", 0, 1));
  ASSERT_EQ(Shell("dravento" + project + "1"), 0) << sandbox.Read("boxes");

  sandbox.Write(job + ".npl", Amplifier("R20", 1, 0));
  ASSERT_EQ(Shell("briskel" + project), 0) << sandbox.Read("boxes");
  EXPECT_EQ(sandbox.Read(files + "a b;c&d.eco"),
            WithLineEnds("*KALVER-ECO*\n*RENPART*\nR1 R20\n*SWPGATES*\nU1.A U1.B\n*END*\n"));
  EXPECT_EQ(sandbox.Read(files + "a b;c&d.err"), "");

  sandbox.Write("answers", files + "a b;c&d.eco\n");
  ASSERT_EQ(Shell("voskaren" + project + "<answers"), 0) << sandbox.Read("boxes");
  EXPECT_EQ(sandbox.Read(job + ".w01"), PageOf({Nand("U1", 'b'), Nand("U1", 'a')}));
  EXPECT_EQ(sandbox.Read(job + ".w02"), PageOf({Resistor("R20")}));
  EXPECT_EQ(sandbox.Read(job + ".Z01"), gates);

  // A list takes the rename back, and its line of one word goes into the listing.
  sandbox.Write(job + ".ref", "R20, R1\r\nU9\r\n");
  sandbox.Write("answers", "C:\\JOBS\\a b;c&d.ref\nn\n");
  ASSERT_EQ(Shell("voskaren" + project + "<answers"), 1) << sandbox.Read("boxes");
  EXPECT_EQ(sandbox.Read(job + ".w02"), PageOf({Resistor("R1")}));
  EXPECT_EQ(sandbox.Read(job + ".Z02"), PageOf({Resistor("R20")}));
  EXPECT_EQ(sandbox.Read(job + ".ERR"), "ERROR - WAS/IS Entry Needs Two Names:\r\n U9\r\n");

  EXPECT_THAT(sandbox.List(), ElementsAre("TMPFILE", "answers", "boxes", "logic.ldx"));
  EXPECT_THAT(sandbox.List(jobs),
              ElementsAre("a b;c&d.ERR", "a b;c&d.Z01", "a b;c&d.Z02", "a b;c&d.npl", "a b;c&d.ref",
                          "a b;c&d.spj", "a b;c&d.w01", "a b;c&d.w02"));
  EXPECT_THAT(sandbox.List(files), ElementsAre("a b;c&d.$$$", "a b;c&d.eco", "a b;c&d.err",
                                               "a b;c&d.fwr", "a b;c&d.sbk", "a b;c&d.sch"));
}

TEST(PcbLink, AFailureIsExitStatusOne) {
  Sandbox sandbox;
  for (const char* command : {"dravento AMP", "dravento AMP 0", "briskel", "voskaren AMP.SPJ"}) {
    EXPECT_EQ(Shell(command), 1) << command;
  }
}

// The terminals of a net in the layout that pcb-rnd has saved.
std::vector<std::string> Terminals(std::string_view layout, const std::string& net) {
  const size_t entry = layout.find("ha:" + net + " {", layout.find("ha:netlists"));
  if (entry == std::string_view::npos) return {};
  std::string_view list = layout.substr(layout.find('{', layout.find("li:conn", entry)) + 1);
  const auto words = SplitWords(list.substr(0, list.find('}')), "; \n");
  return {words.begin(), words.end()};
}

TEST(PcbLink, PcbRndImportsEveryConnection) {
  Sandbox sandbox;
  sandbox.SetEnvironment("HOME", sandbox.Path());
  if (Shell("command -v pcb-rnd >/dev/null") != 0) GTEST_SKIP() << "pcb-rnd is not installed";
  NetlistText netlist;
  std::vector<std::string> ground_pins;
  std::vector<std::string> ground;
  netlist.Part({"Q1", "NPN"});
  for (int i = 1; i <= 25; ++i) {
    netlist.Part({Format("R%d", i)});
    ground_pins.push_back(Format("%d,R%d,X,1,1", i + 1, i));
    ground.push_back(Format("R%d-1", i));
  }
  netlist.Net("GND", ground_pins)
      .Net("BASE", {"1,Q1,I,B,1", "2,R1,,2,7"})
      .Net("+5", {"1,Q1,@,C,1", "3,R2,X,2,1"});
  sandbox.Write("amp.npl", netlist.Text());
  ASSERT_EQ(Shell("dravento amp.spj 2"), 0);

  sandbox.Write("commands", "LoadPadsNetFrom(amp.fwr)\nSaveTo(LayoutAs, amp.lht)\n");
  ASSERT_EQ(Shell("pcb-rnd --gui batch <commands >/dev/null"), 0) << sandbox.Read("boxes");
  const std::string layout = sandbox.Read("amp.lht");
  EXPECT_EQ(Terminals(layout, "GND"), ground);
  EXPECT_THAT(Terminals(layout, "BASE"), ElementsAre("Q1-2", "R1-2"));
  EXPECT_THAT(Terminals(layout, "+5"), ElementsAre("Q1-1", "R2-2"));
}

}  // namespace
