/*
 * Checks the design rules tool, which reads a report and a netlist, appends its findings to that
 * same report and shows it. The expected text is built from the report's first content plus the
 * sections for parts and for nets, with constants for sections that find nothing. Later tests
 * limit the disk, take away folder permissions and compare file identity, to show that the report
 * is extended in place and restored when the append fails.
 */
#include "projecttools/rulescheck/rules_check.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "tests/projecttools/netlist_text.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_user.h"

namespace projecttools {
namespace {

using platform::Message;
using platform::WithLineEnds;
using testing::ElementsAre;
using testing::IsEmpty;

// Page names are taken from this report, as no project file takes part: page 1 prints as ONE and
// page 2 as TWO. The remark between them must not disturb that.
const std::string kHostReport = "1*ONE\r\n  a remark\r\n2*TWO\r\n";
const std::string kNoPartFindings =
    "\n\nMULTIPLE REFERENCES\nNONE FOUND"
    "\n\nFLOATING INPUTS\nNONE FOUND";
const std::string kNoNetFindings =
    "\n\nNETS WITH NO DRIVING SOURCE\nNONE FOUND"
    "\n\nNETS WITH MULTIPLE DRIVING SOURCES\nNONE FOUND"
    "\n\nNETS WITH SINGLE PIN\nNONE FOUND";

struct RulesCheck : testing::Test {
  RulesCheck() { sandbox.Write("amp.drc", kHostReport); }

  // Suits one call per test, since it expects a single viewing and no messages.
  void ExpectResults(const std::string& results) {
    sandbox.Write("amp.npl", netlist.Text());
    EXPECT_TRUE(RunDesignRulesCheck({"amp.drc", "amp.npl"}, user));
    EXPECT_EQ(sandbox.Read("amp.drc"), kHostReport + WithLineEnds(results));
    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_THAT(user.viewed, ElementsAre("amp.drc"));
  }

  test::Sandbox sandbox;
  test::ScriptedUser user;
  test::NetlistText netlist;
};

TEST_F(RulesCheck, FindsRepeatedGatesAmongConsecutivePartsAndFloatingInputs) {
  // U1A and U1a count as the same gate, so the whole run of U1 parts is listed, U1B included. Page
  // 9 has no name and stays a number.
  netlist.Part({"U1A", "7400"}).Part({"U1B", "7400", 2}).Part({"U1a", "7402", 9});
  // U2A comes twice, but C1 lies between, so the two are not compared. The repeated ^^CONN part is
  // not reported either.
  netlist.Part({"U2A"}).Part({"U2B"}).Part({"C1"}).Part({"U2A"});
  netlist.Part({"J1", "^^CONN"}).Part({"J1", "^^CONN"});
  // Pin 1 has no net and pin 4 a net that begins with a blank, so both inputs float. Pins 3 and 5
  // lack a net too, but the types O and @ are not inputs. A 0 in the last field still counts as a
  // number.
  netlist.Part({.designator = "U3B",
                .page = 2,
                .pins = {"1,I,,1", "2,I,CLK,0", "3,O,,3", "4,IN, X,4", "5,@,,5"}});
  // A designator without a gate letter is treated as gate A, so two of R1 collide.
  netlist.Part({"R1"}).Part({"R1"});
  ExpectResults(
      "\n\nMULTIPLE REFERENCES\n"
      "\nU1  A    7400    *ONE"
      "\nU1  B    7400    *TWO"
      "\nU1  A    7402    9\n"
      "\nR1  A    RES    *ONE"
      "\nR1  A    RES    *ONE"
      "\n\nFLOATING INPUTS"
      "\nU3 - I1   *TWO"
      "\nU3 - IN4   *TWO" +
      kNoNetFindings);
}

TEST_F(RulesCheck, JudgesNetsByTheTypesOfTheirPins) {
  // GOOD has one O pin, and its T pin does not count as a second source. VCC has no O pin, yet its
  // @ pin drives it. LOOSE has a lone input and so appears in two sections. FIGHT has two O pins,
  // and its listing includes R1, whose type is empty. EMPTY has no driver, but zero pins are not a
  // single pin.
  netlist.Net("GOOD", {"1,U1A,O,3,1", "2,U2,I,1,1", "3,U3,T,1,1"})
      .Net("VCC", {"1,U1A,@,14,1", "2,U2,I,2,1"})
      .Net("LOOSE", {"1,U1A,I,1,1"})
      .Net("FIGHT", {"1,U1A,O,6,1", "2,U2,O,3,2", "4,R1,,2,2"})
      .Net("EMPTY", {});
  ExpectResults(kNoPartFindings +
                "\n\nNETS WITH NO DRIVING SOURCE"
                "\nLOOSE\n"
                "    U1A - I1    *ONE\n"
                "\nEMPTY\n"
                "\n\nNETS WITH MULTIPLE DRIVING SOURCES"
                "\nFIGHT\n"
                "    U1A - O6    *ONE\n"
                "    U2 - O3    *TWO\n"
                "    R1 - 2    *TWO\n"
                "\n\nNETS WITH SINGLE PIN"
                "\nLOOSE\n"
                "    U1A - I1    *ONE\n");
}

TEST_F(RulesCheck, APinWhoseNumberIsNoNumberIsNotConnected) {
  // The last field decides: x does not start with a digit, so pin 1 floats although it names CLK,
  // while 2x is accepted as a number.
  netlist.Part({.designator = "U3B", .page = 2, .pins = {"1,I,CLK,x", "2,I,CLK,2x"}});
  ExpectResults(
      "\n\nMULTIPLE REFERENCES\nNONE FOUND"
      "\n\nFLOATING INPUTS"
      "\nU3 - I1   *TWO" +
      kNoNetFindings);
}

TEST_F(RulesCheck, LinesOfBlanksAtTheEndAreNoNet) {
  netlist.Net("CLK", {"1,U1A,O,3,1", "2,U2,I,1,2"});
  const std::string text = netlist.Text();
  for (const char* end : {"  \r\n \r\n", "\t\r\n  \r\n\t\r\n\x1A"}) {
    // Each run appends to the report, so it has to be put back for the next ending.
    sandbox.Write("amp.drc", kHostReport);
    sandbox.Write("amp.npl", text + end);
    EXPECT_TRUE(RunDesignRulesCheck({"amp.drc", "amp.npl"}, user));
    EXPECT_EQ(sandbox.Read("amp.drc"),
              kHostReport + WithLineEnds(kNoPartFindings + kNoNetFindings));
  }
}

TEST_F(RulesCheck, TheReportIsShownAfterAFailedWriteButNotAfterAFailedRead) {
  EXPECT_FALSE(RunDesignRulesCheck({"none.drc", "amp.npl"}, user));
  EXPECT_FALSE(RunDesignRulesCheck({"amp.drc", "amp.npl"}, user));
  sandbox.Write("amp.npl", "");
  user.viewer_error = platform::kAccessDenied;
  {
    // Leaves room for ten bytes of the results, so the append starts and then fails.
    const test::FullDisk full(kHostReport.size() + 10);
    EXPECT_FALSE(RunDesignRulesCheck({"amp.drc", "amp.npl"}, user));
  }
  EXPECT_THAT(user.messages,
              ElementsAre(Message{"ERROR - Opening File:\n none.drc"},
                          Message{"ERROR - Opening File:\n amp.npl"},
                          Message{"ERROR - Writing File:\n amp.drc"},
                          Message{"NOTEPAD WinExec failed; error code = 5", platform::Icon::Stop}));
  EXPECT_EQ(sandbox.Read("amp.drc"), kHostReport);

  // The disk limit is gone but the viewer error remains, so the results are written and the run
  // still fails.
  EXPECT_FALSE(RunDesignRulesCheck({"amp.drc", "amp.npl"}, user))
      << "the results are in, but the viewer did not start";
  EXPECT_EQ(sandbox.Read("amp.drc"), kHostReport + WithLineEnds(kNoPartFindings + kNoNetFindings));
}

// The inode and the owner.
using FileIdentity = std::pair<ino_t, uid_t>;

// A failed stat is recorded as a test failure but does not end the test.
FileIdentity IdentityOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return {status.st_ino, status.st_uid};
}

TEST_F(RulesCheck, TheResultsAreAppendedInPlaceInAFolderTheRunnerMayNotWrite) {
  namespace fs = std::filesystem;
  const std::string report = sandbox.Write("job/amp.drc", kHostReport);
  sandbox.Write("amp.npl", "");
  if (geteuid() == 0) {
    // The superuser may write any folder; a report of another user shows that it stays theirs.
    ASSERT_EQ(chown(report.c_str(), 65534, 65534), 0);
    fs::permissions(report, fs::perms::all);
  } else {
    // Without write permission on the folder no file can be created or renamed there, so the
    // append can succeed only by writing to the existing file.
    fs::permissions(sandbox.Path("job"), fs::perms::owner_read | fs::perms::owner_exec);
  }
  const FileIdentity before = IdentityOf(report);
  const bool checked = RunDesignRulesCheck({"job/amp.drc", "amp.npl"}, user);
  // Permissions return before the checks, since the folder's contents could not be removed without
  // them.
  fs::permissions(sandbox.Path("job"), fs::perms::owner_all);
  EXPECT_TRUE(checked);
  EXPECT_THAT(user.messages, IsEmpty());
  EXPECT_EQ(sandbox.Read("job/amp.drc"),
            kHostReport + WithLineEnds(kNoPartFindings + kNoNetFindings));
  // A report replaced by a new file would have another inode, or another owner when run by the
  // superuser.
  EXPECT_EQ(IdentityOf(report), before);
  EXPECT_THAT(sandbox.List("job"), ElementsAre("amp.drc"));
}

TEST_F(RulesCheck, AFailedAppendCutsTheReportBackWhereverItStopped) {
  sandbox.Write("amp.npl", "");
  const size_t results = WithLineEnds(kNoPartFindings + kNoNetFindings).size();
  const FileIdentity before = IdentityOf(sandbox.Path("amp.drc"));
  // The disk fills before the first byte of the results, after one byte, halfway and one byte
  // short of the end. Each pass needs the report restored by the one before.
  for (const size_t landed : {size_t{0}, size_t{1}, results / 2, results - 1}) {
    user.messages.clear();
    {
      const test::FullDisk full(kHostReport.size() + landed);
      EXPECT_FALSE(RunDesignRulesCheck({"amp.drc", "amp.npl"}, user)) << landed;
    }
    EXPECT_THAT(user.messages, ElementsAre(Message{"ERROR - Writing File:\n amp.drc"})) << landed;
    EXPECT_EQ(sandbox.Read("amp.drc"), kHostReport) << landed;
    EXPECT_EQ(IdentityOf(sandbox.Path("amp.drc")), before);
    EXPECT_THAT(sandbox.List(), ElementsAre("amp.drc", "amp.npl"));
  }
}

TEST_F(RulesCheck, TheProgramRunsWithoutADisplayAndKeepsEarlierResults) {
  sandbox.Write("amp.npl", "");
  // The second run meets the results of the first and adds its own after them. It also overwrites
  // the shown file, which therefore holds both sets.
  EXPECT_EQ(std::system("holvenk amp.drc amp.npl >shown && holvenk amp.drc amp.npl >shown"), 0);
  const std::string results = WithLineEnds(kNoPartFindings + kNoNetFindings);
  EXPECT_EQ(sandbox.Read("shown"), kHostReport + results + results);
}

}  // namespace
}  // namespace projecttools
