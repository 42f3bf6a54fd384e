#include "projecttools/pcbnetlist/post_processor.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "projecttools/pcb_package.h"
#include "tests/projecttools/netlist_text.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_user.h"

namespace projecttools {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class PostProcessor : public testing::Test {
 protected:
  PostProcessor() {
    sandbox.WriteSettings("[pcb]\r\nANY=layout\r\nOTHER=elsewhere\r\n");
    std::filesystem::create_directories("layout/files");
    sandbox.Write("job/AMP.npl", test::NetlistText().Part({"R1"}).Text());
  }

  bool Run(std::string_view mode, std::string_view project = "job/AMP.SPJ") {
    user.messages.clear();
    return PostProcessProject(project, mode, user);
  }

  test::Sandbox sandbox;
  test::ScriptedUser user;
};

TEST_F(PostProcessor, WritesBothNetlists) {
  test::NetlistText netlist;
  netlist
      .Part({.designator = "U1",
             .type = "74LS00 DIP",
             .page = 2,
             .pins = {"1,T,A,1", "2,Out,A,2", "3,B,A,3", "4,I,,4", "5,,A,5", "6,X,A,6", "7,@,GND,7",
                      "8,@,+5,8", "9,@,VEE,9", "10,@P,gnd,10"}})
      .Part({.designator = "Q1", .type = "NPN", .pins = {"C,X,A,1", "B,X,A,2", "E,X,,3", "e,X,,4"}})
      .Part({.designator = "J1", .type = "^^CONN"})
      .Net("GND", {"1,U1,@,7,2", "2,Q1,X,W,1"})
      .Net("A", {"1,U1,,5,2", "1,U1,@,CB,2"})
      .Net("SPARE", {});
  sandbox.Write("job/AMP.npl", netlist.Text());

  EXPECT_TRUE(Run("2"));
  EXPECT_THAT(user.messages, IsEmpty());
  EXPECT_THAT(sandbox.List("layout/files"), IsEmpty());
  EXPECT_EQ(sandbox.Read("job/AMP.sch"),
            WithLineEnds("NETLIST,2\n(DRAWING,job/AMP,1-1\n"
                         "DATA,50,KALVER\nDATA,51,KALVER\nDATA,54,Apr 22 1993\n)\n"
                         "(SYM,1-2,1\nDATA,2,U1\nDATA,3,74LS00\n"
                         "DATA,20,1\nDATA,21,2\nDATA,22,3\nDATA,23,4\nDATA,1,5\nDATA,1,6\n"
                         "DATA,100,7\nDATA,101,8\nDATA,107,9\nDATA,@P,10\n)\n"
                         "(SYM,1-1,2\nDATA,2,Q1\nDATA,3,NPN\n"
                         "DATA,1,1\nDATA,1,2\nDATA,1,3\nDATA,1,e\n)\n"
                         "(SYM,1-1,3\nDATA,2,J1\nDATA,3,CONN\n)\n"
                         "(SIG,,GND,1,5,GND\nPIN,1-2,1,U1,100,7\nPIN,1-1,2,Q1,1,3\n)\n"
                         "(SIG,,A,1,5,A\nPIN,1-2,1,U1,1,5\nPIN,1-2,1,U1,@,CB\n)\n"
                         "(SIG,,SPARE,1,5,SPARE\n)\n"));
  EXPECT_EQ(sandbox.Read("job/AMP.fwr"),
            WithLineEnds("*PADS-PCB* FILE INFORMATION\n\n"
                         "*PART*\nU1\t74LS00 DIP\nQ1\tNPN\nJ1\tCONN\n"
                         "*NET*\n*SIGNAL* GND\nU1.7 Q1.3 \n*SIGNAL* A\nU1.5 U1.CB \n"
                         "*SIGNAL* SPARE\n\n*END*   OF ASCII OUTPUT FILE\n"));
}

TEST_F(PostProcessor, PutsTenPinsOnALineAndPassesOverBlocksThatAreNoParts) {
  const auto pins = [](size_t count) { return std::vector<std::string>(count, "1,U,I,1,1"); };
  sandbox.Write("job/AMP.npl",
                "[x\r\nRES\r\n1,R1,1\r\n]\r\n" +
                    test::NetlistText().Net("A", pins(21)).Net("B", pins(10)).Text());
  EXPECT_TRUE(Run("2"));
  const char* ten = "U.1 U.1 U.1 U.1 U.1 U.1 U.1 U.1 U.1 U.1 \n";
  EXPECT_THAT(sandbox.Read("job/AMP.fwr"),
              HasSubstr(WithLineEnds(Format(
                  "*PART*\n*NET*\n*SIGNAL* A\n%s%sU.1 \n*SIGNAL* B\n%s*END*", ten, ten, ten))));
}

TEST_F(PostProcessor, TheNetInputFileIsReadByWordsBetweenBlocks) {
  const std::string netlist = test::NetlistText()
                                  .Part({.designator = "U1", .type = "7404", .pins = {"1,I,A,1"}})
                                  .Part({.designator = "U2", .type = "7404"})
                                  .Net("A", {"1,U1,I,1,1"})
                                  .Net("B", {"2,U2,O,2,1"})
                                  .Text();
  sandbox.Write("job/AMP.npl", netlist);
  EXPECT_TRUE(Run("2"));
  const std::string sch = sandbox.Read("job/AMP.sch");
  EXPECT_THAT(sch, HasSubstr("\r\n)\r\n(SIG,,A,1,5,A\r\nPIN,1-1,1,U1,23,1\r\n)\r\n(SIG,,B,"));

  // As the schematic editor may leave them: blank lines after blocks, a blank before "(".
  std::string spaced = netlist;
  for (const char* closing : {"]\r\n", ")\r\n"}) {
    for (size_t at = 0; (at = spaced.find(closing, at)) != std::string::npos; at += 3) {
      spaced.insert(at += 3, "\r\n");
    }
  }
  spaced.replace(spaced.find("\r\n(\r\n"), 5, "\r\n (\r\n");
  sandbox.Write("job/AMP.npl", spaced);
  EXPECT_TRUE(Run("2"));
  EXPECT_EQ(sandbox.Read("job/AMP.sch"), sch);
}

TEST_F(PostProcessor, Mode0HandsOverAndKeepsTheFormerNetInputFile) {
  sandbox.Write("layout/files/AMP.sbk", "stale");
  EXPECT_TRUE(Run("0"));
  EXPECT_THAT(user.messages,
              ElementsAre(Message{"\nCreating Forward Annotation File: layout\\files\\AMP.fwr\n",
                                  Icon::Information, "Create Forward File"},
                          Message{"Creating Net Input File: layout\\files\\AMP.sch\n",
                                  Icon::Information, "Output File"}));
  EXPECT_THAT(sandbox.List("job"), ElementsAre("AMP.npl"));
  EXPECT_THAT(sandbox.List("layout/files"), ElementsAre("AMP.fwr", "AMP.sch"));

  sandbox.Write("layout/files/AMP.sch", "former");
  EXPECT_TRUE(Run("0"));
  EXPECT_EQ(sandbox.Read("layout/files/AMP.sbk"), "former");
  EXPECT_THAT(sandbox.Read("layout/files/AMP.sch"), StartsWith("NETLIST,2"));
}

TEST_F(PostProcessor, Mode1LeavesTheBaselineAndKeepsTheFormerOne) {
  EXPECT_TRUE(Run("1"));
  EXPECT_THAT(user.Texts(), ElementsAre("ERROR - Opening Error File:\nlayout\\files\\AMP.$$$"));
  EXPECT_THAT(sandbox.List("job"), ElementsAre("AMP.npl"));
  EXPECT_THAT(sandbox.List("layout/files"), ElementsAre("AMP.$$$", "AMP.sch"));

  sandbox.Write("layout/files/AMP.$$$", "former");
  EXPECT_TRUE(Run("1"));
  EXPECT_THAT(user.messages, IsEmpty());
  EXPECT_EQ(sandbox.Read("layout/files/AMP.$bk"), "former");
  EXPECT_THAT(sandbox.Read("layout/files/AMP.$$$"), StartsWith("*PADS-PCB*"));
}

TEST_F(PostProcessor, AFailedCopyLosesNothingAndTheOtherFileIsStillHandedOver) {
  struct Case {
    std::string mode, blocked, kept, left_behind;
  };
  for (const auto& [mode, blocked, kept, left_behind] :
       {Case{"0", "AMP.fwr", "AMP.fwr", "AMP.fwr"}, Case{"0", "AMP.sbk", "AMP.sch", "AMP.sch"},
        Case{"1", "AMP.$bk", "AMP.$$$", "AMP.fwr"}, Case{"1", "AMP.sch", "AMP.sch", "AMP.sch"}}) {
    SCOPED_TRACE(blocked);
    for (const auto& name : {kept, blocked}) sandbox.Write("layout/files/" + name, "former");
    sandbox.WriteProtect("layout/files/" + blocked);

    EXPECT_FALSE(Run(mode));
    EXPECT_THAT(user.Texts(),
                testing::Contains("ERROR - Opening Error File:\nlayout\\files\\" + blocked));
    EXPECT_EQ(sandbox.Read("layout/files/" + kept), "former");
    EXPECT_THAT(sandbox.List("job"), testing::UnorderedElementsAre("AMP.npl", left_behind));
    std::filesystem::remove("layout/files/" + blocked);
  }
}

TEST_F(PostProcessor, AProjectInThePcbFilesDirectoryKeepsItsNetlists) {
  sandbox.Write("layout/files/AMP.npl", "");
  sandbox.Write("layout/files/AMP.sch", "former");
  EXPECT_TRUE(Run("0", "LAYOUT/FILES/AMP.SPJ"));
  EXPECT_THAT(sandbox.List("layout/files"),
              ElementsAre("AMP.fwr", "AMP.npl", "AMP.sbk", "AMP.sch"));
  EXPECT_EQ(sandbox.Read("layout/files/AMP.sbk"), "former");
}

TEST_F(PostProcessor, FormsThePcbFilesDirectoryFromTheSetting) {
  sandbox.WriteSettings("[PCB]");
  EXPECT_EQ(ReadPcbSetting(user), "\\PCB");

  std::filesystem::create_directories("pcb-2.1/files");
  const std::pair<const char*, std::string> cases[] = {{"[PCB]\nA=layout\\", "layout\\\\files\\"},
                                                       {"[PCB]\nA=layout.exe", "layout\\files\\"},
                                                       {"[PCB]\nA=pcb-2.1", "pcb-2.1\\files\\"}};
  for (const auto& [settings, directory] : cases) {
    sandbox.WriteSettings(settings);
    Run("0");
    EXPECT_THAT(user.Texts().at(0), testing::EndsWith(" " + directory + "AMP.fwr\n"));
  }
}

TEST_F(PostProcessor, NothingIsHandedOverAfterANetlistFails) {
  EXPECT_FALSE(Run("0", "job/NONE.SPJ"));
  EXPECT_THAT(user.messages,
              ElementsAre(Message{"ERROR: Opening File: job/NONE.npl\n", Icon::Information}));
  {
    const test::FullDisk disk(20);
    EXPECT_FALSE(Run("0"));
  }
  EXPECT_THAT(user.Texts(), ElementsAre("ERROR - Writing File:\n job/AMP.sch"));
  EXPECT_THAT(sandbox.List("job"), ElementsAre("AMP.npl"));

  sandbox.WriteProtect(sandbox.Write("job/AMP.fwr", ""));
  EXPECT_FALSE(Run("1"));
  EXPECT_THAT(user.Texts(), ElementsAre("\nERROR -  Opening File - job/AMP.fwr"));
  EXPECT_THAT(sandbox.List("layout/files"), IsEmpty());
}

}  // namespace
}  // namespace projecttools
