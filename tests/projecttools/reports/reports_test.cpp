/*
 * Runs the report generator on small netlists and compares the report text, the messages and the
 * files handed to the viewer. The fixture supplies a project with the pages ONE and TWO. A test
 * then writes a netlist, calls RunReports or the quillor program, and reads the .REP file that
 * appears beside the netlist. Answers and viewer errors have to be set on the scripted user before
 * the run that meets them.
 */
#include "projecttools/reports/reports.h"

#include <gmock/gmock.h>

#include "pagefiles/project_file.h"
#include "tests/projecttools/netlist_text.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_user.h"

namespace projecttools {
namespace {

using platform::Icon;
using platform::Message;
using platform::WithLineEnds;
using testing::ElementsAre;

const Message kQuestion{"Do you want to view the Report File?", Icon::Information,
                        "View Report File"};

// Builds the heading that opens each report page. The title is padded to 35 columns, so "REPORT
// LABEL" with its 12 characters gets 23 blanks. A title longer than 35 would wrap the unsigned
// subtraction.
std::string Header(const std::string& title, const std::string& page) {
  const std::string dashes(75, '-');
  return "\f\n\n\n" + dashes + "\n  " + title + std::string(35 - title.size(), ' ') +
         "Thur 3/7/2024 9:5:30     PAGE  " + page + "\n  AMP  SCHEMATIC\n" + dashes + "\n\n\n\n";
}

// The sandbox is the first member, so it exists before the others and outlives them. The project
// is written in the constructor body, when the members are ready.
struct Reports : testing::Test {
  Reports() { sandbox.Write("amp.spj", *pagefiles::EncodeProject({.pages = {"ONE", "TWO"}})); }
  bool Run() { return RunReports({"./amp.spj", "out/nets.npl"}, user); }

  test::Sandbox sandbox;
  test::FakeClock clock;
  test::ScriptedUser user;
  test::NetlistText netlist;
};

// Page numbers 1 and 2 print as the project's names, while 7 and 10 have no name there and print
// as numbers. U1 is headed twice because J5 stands between its gates. The pages of CLK arrive as
// 10, 2, 1, 2 and come out once each in numeric order. $$1 is left out, but $A is listed even
// without pins.
TEST_F(Reports, ListSectionsInNetlistOrderAndThePagesOfNamedNets) {
  netlist.Part({"U1A", "7400", 1})
      .Part({"U1b", "7400", 2})
      .Part({"J5", "^^CONN", 7})
      .Part({"U1C", "7400", 1})
      .Net("CLK", {"1,U1A,I,1,10", "2,U1b,,4,2", "1,U1A,O,3,1", "2,U1b,I,5,2"})
      .Net("$$1", {"1,U1A,I,2,1"})
      .Net("$A", {});
  sandbox.Write("out/nets.npl", netlist.Text());
  user.answers = {platform::Answer::Yes};
  EXPECT_TRUE(Run());
  EXPECT_EQ(sandbox.Read("out/nets.REP"),
            WithLineEnds(Header("REPORT REF. DES.", "1") +
                         "U1                             7400\n"
                         "                                   A   * ONE\n"
                         "                                   B   * TWO\n"
                         "J5                             ^^CONN\n"
                         "                                   a   * 7\n"
                         "U1                             7400\n"
                         "                                   C   * ONE\n" +
                         Header("REPORT LABEL", "1") +
                         "CLK\n"
                         "              * ONE\n"
                         "              * TWO\n"
                         "              * 10\n"
                         "$A\n"));
  EXPECT_THAT(user.messages, ElementsAre(kQuestion));
  EXPECT_THAT(user.viewed, ElementsAre("out/nets.REP"));
}

TEST_F(Reports, AnInstanceThatIsNoNumberLeavesTheDesignatorAndPageUnset) {
  netlist.Part({"R1"});
  // The block has x where a number belongs, so its designator prints blank and its page as 0,
  // though RES is still read. R8 follows it to show that reading goes on at the next block.
  const std::string odd = "[\r\nRES\r\nx,R7,1\r\n" + std::string(17, '\n') + "]\r\n";
  sandbox.Write("out/nets.npl", netlist.Text() + odd + test::NetlistText().Part({"R8"}).Text());
  EXPECT_TRUE(Run());
  EXPECT_EQ(sandbox.Read("out/nets.REP"),
            WithLineEnds(Header("REPORT REF. DES.", "1") +
                         "R1                             RES\n"
                         "                                   a   * ONE\n"
                         "                               RES\n"
                         "                                   a   * 0\n"
                         "R8                             RES\n"
                         "                                   a   * ONE\n" +
                         Header("REPORT LABEL", "1")));
}

TEST_F(Reports, LinesOfBlanksAtTheEndAreNoBlock) {
  sandbox.Write("out/nets.npl", netlist.Part({"R1"}).Text() + "  \r\n\t\r\n \r\n");
  EXPECT_TRUE(Run());
  EXPECT_EQ(sandbox.Read("out/nets.REP"),
            WithLineEnds(Header("REPORT REF. DES.", "1") +
                         "R1                             RES\n"
                         "                                   a   * ONE\n" +
                         Header("REPORT LABEL", "1")));
}

// R1 and R2 alternate, so each of the 48 parts needs a heading and a gate line: 96 lines, exactly
// two pages and no empty third. The 97 nets take 48 + 48 + 1 lines, three pages numbered from 1
// again.
TEST_F(Reports, APageHolds48LinesAndEachReportCountsItsOwnPages) {
  std::string full_page;
  for (int i = 0; i < 24; ++i) netlist.Part({"R1"}).Part({"R2"});
  for (int i = 0; i < 48; ++i) full_page += "N\n";
  for (int i = 0; i < 97; ++i) netlist.Net("N", {});
  sandbox.Write("out/nets.npl", netlist.Text());
  EXPECT_TRUE(Run());
  const std::string report = sandbox.Read("out/nets.REP");
  EXPECT_EQ(std::ranges::count(report, '\f'), 2 + 3);
  EXPECT_THAT(report, testing::EndsWith(WithLineEnds(Header("REPORT LABEL", "1") + full_page +
                                                     Header("REPORT LABEL", "2") + full_page +
                                                     Header("REPORT LABEL", "3") + "N\n")));
}

TEST_F(Reports, AfterAFailureTheFormerReportIsKeptAndOffered) {
  sandbox.Write("out/nets.REP", "former");
  // A project that cannot be opened ends the run without the question. A missing netlist or a
  // failed write still leads to it.
  EXPECT_FALSE(RunReports({"none.spj", "out/nets.npl"}, user));
  EXPECT_FALSE(Run());
  sandbox.Write("out/nets.npl", "");
  user.answers = {platform::Answer::Yes};
  user.viewer_error = platform::kProgramNotFound;
  {
    // The dashes of one heading already exceed 100 bytes, so the write cannot finish.
    const test::FullDisk full(100);
    EXPECT_FALSE(Run());
  }
  EXPECT_THAT(user.messages, ElementsAre(Message{"ERROR - Opening File:\n none.spj"},
                                         Message{"ERROR - Opening File:\n out/nets.npl"}, kQuestion,
                                         Message{"ERROR - Writing File:\n out/nets.REP"}, kQuestion,
                                         Message{"WinExec failed; error code = 2", Icon::Stop}));
  EXPECT_EQ(sandbox.Read("out/nets.REP"), "former");
}

TEST_F(Reports, AViewerThatDoesNotStartFailsTheRun) {
  sandbox.Write("out/nets.npl", "");
  user.answers = {platform::Answer::Yes};
  user.viewer_error = platform::kProgramNotFound;
  EXPECT_FALSE(Run());
  // The first run used up the one prepared answer, so this run does not start the viewer and its
  // error cannot matter.
  EXPECT_TRUE(Run()) << "a report that is not viewed is no failure";
  EXPECT_THAT(
      user.messages,
      ElementsAre(kQuestion, Message{"WinExec failed; error code = 2", Icon::Stop}, kQuestion));
}

TEST_F(Reports, TheProgramRunsWithoutADisplay) {
  sandbox.Write("amp.npl", netlist.Part({"R1"}).Text());
  // The names differ in case from the files written, and must still be found. The question is
  // answered through standard input. Anything but the report on standard output would break the
  // comparison with AMP.REP below.
  EXPECT_EQ(std::system("echo y | quillor AMP.SPJ AMP.NPL >shown 2>asked"), 0);
  EXPECT_THAT(sandbox.Read("shown"), testing::HasSubstr("a   * ONE\r\n"));
  EXPECT_EQ(sandbox.Read("shown"), sandbox.Read("AMP.REP"));
  EXPECT_EQ(std::system("quillor amp.spj 2>told; test $? = 1"), 0);
}

}  // namespace
}  // namespace projecttools
