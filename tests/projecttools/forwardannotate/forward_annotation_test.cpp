#include "projecttools/forwardannotate/forward_annotation.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/sandbox.h"
#include "tests/support/scripted_user.h"

namespace projecttools {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

// The post-processor is the real one; the generator is a script.
class ForwardAnnotation : public testing::Test {
 protected:
  ForwardAnnotation() {
    sandbox.WriteSettings("[PCB]\r\nDIR=layout\r\n");
    sandbox.Write("job/AMP.npl", "");
    sandbox.Write("layout/files/AMP.$$$", "baseline");
    sandbox.Write("layout/files/AMP.eco", "former");
    Generator("echo '*PADS-ECO*' >layout/files/AMP.ec1");
  }

  void Generator(std::string_view commands) { sandbox.WriteScript("layout/TOLVRIN.EXE", commands); }

  bool Run(const Arguments& arguments = {"job/AMP.SPJ"}) {
    user = {};
    return ForwardAnnotate(arguments, user);
  }

  test::Sandbox sandbox;
  test::FakeClock clock;
  test::ScriptedUser user;
};

TEST_F(ForwardAnnotation, WaitsForTheGeneratorToEndAndKeepsItsChangeOrder) {
  Generator(R"(echo Error in the heading; echo '*** heading'; echo ' ERROR indented'
               echo 'x *PADS-ECO* V2' >layout/files/AMP.ec1; sleep 0.2
               printf '%0100d\r\n*PADS-ECO*\n*END*' 7 >>layout/files/AMP.ec1)");
  sandbox.Write("layout/files/AMP.err", "former");

  EXPECT_TRUE(Run());
  EXPECT_THAT(user.messages, IsEmpty());
  EXPECT_EQ(sandbox.Read("layout/files/AMP.eco"),
            "*KALVER-ECO*\r\n" + std::string(99, '0') + "7\r\n*KALVER-ECO*\r\n*END*\r\n");
  EXPECT_EQ(sandbox.Read("layout/files/AMP.err"), "");
  EXPECT_THAT(sandbox.List(), ElementsAre("TMPFILE", "job", "layout"));
  EXPECT_FALSE(sandbox.Exists("layout/files/AMP.ec1"));
  EXPECT_EQ(clock.Ticks().count() % 5000, 0);
}

TEST_F(ForwardAnnotation, ShowsTheErrorLinesAndStillWritesTheChangeOrder) {
  Generator(R"(printf 'a\nb\nERRATIC\nfine\n***\ncorrelation 3%%\nCorrelate\n'
               echo '*PADS-ECO*' >layout/files/AMP.ec1)");
  EXPECT_TRUE(Run());
  EXPECT_EQ(sandbox.Read("layout/files/AMP.err"), "ERRATIC\r\n***\r\ncorrelation 3%\r\n");
  EXPECT_THAT(user.Texts(), ElementsAre("Errors found in Forward Annotation\nView the Error File\n"
                                        "layout\\files\\AMP.err?"));
  EXPECT_THAT(user.viewed, ElementsAre("layout\\files\\AMP.err"));
  EXPECT_EQ(sandbox.Read("layout/files/AMP.eco"), "*KALVER-ECO*\r\n");

  user.viewer_error = kProgramNotFound;
  EXPECT_FALSE(ForwardAnnotate({"job/AMP.SPJ"}, user));
  EXPECT_EQ(user.messages.back(), (Message{"WinExec NOTEPAD failed; error code = 2", Icon::Stop}));
  EXPECT_TRUE(sandbox.Exists("layout/files/AMP.ec1") && sandbox.Exists("ECO.BAT"));
}

TEST_F(ForwardAnnotation, OnlyASmallXAloneShowsAllTheGeneratorsMessages) {
  EXPECT_TRUE(Run({"job/AMP.SPJ", "x"}));
  EXPECT_THAT(user.messages, ElementsAre(Message{"Check the Temp file:   TMPFILE.", Icon::Warning,
                                                 "Check Temp File"}));
  EXPECT_THAT(user.viewed, ElementsAre("TMPFILE."));
  for (const Arguments& arguments : {Arguments{"job/AMP", "X"}, Arguments{"job/AMP", "x", "y"}}) {
    EXPECT_TRUE(Run(arguments));
    EXPECT_THAT(user.viewed, IsEmpty());
  }
}

TEST_F(ForwardAnnotation, TheBatchFileStaysWhenTheBaselineIsMissing) {
  sandbox.Write("windows/drives/c/layout/tolvrin.exe", "");
  sandbox.Write("windows/drives/c/layout/files/other", "");
  sandbox.Write("job/a>b.npl", "");
  for (const char* settings : {"[PCB]\r\nDIR=C:\\LAYOUT\\\r\n", "[PCB]\r\nDIR=C:\\LAYOUT\r\n"}) {
    sandbox.WriteSettings(settings);
    EXPECT_FALSE(Run());
    EXPECT_THAT(user.Texts(), ElementsAre("Cannot find Old file\nC:\\LAYOUT\\files\\AMP.$$$\n"));
    EXPECT_EQ(sandbox.Read("ECO.BAT"),
              "ECHO OFF\r\n"
              R"(C:\LAYOUT\TOLVRIN.EXE C:\LAYOUT\files\AMP.fwr C:\LAYOUT\files\AMP.$$$ )"
              R"(C:\LAYOUT\files\AMP.ec1 >TMPFILE.)"
              "\r\n");
  }
  EXPECT_FALSE(Run({"job/a>b.SPJ"}));
  EXPECT_THAT(sandbox.Read("ECO.BAT"), testing::HasSubstr(R"(.EXE "C:\LAYOUT\files\a>b.fwr" ")"));
}

TEST_F(ForwardAnnotation, AFileOfAnEarlierRunIsNotTakenForANewOne) {
  Generator("exit 1");
  sandbox.Write("layout/files/AMP.ec1", "stale");
  EXPECT_FALSE(Run());
  EXPECT_THAT(user.Texts(), ElementsAre("ERROR - Opening File:\n layout\\files\\AMP.ec1"));

  std::filesystem::remove("job/AMP.npl");
  EXPECT_FALSE(Run());
  EXPECT_THAT(user.Texts(), ElementsAre("Cannot find New file\nlayout\\files\\AMP.fwr\n"));

  sandbox.WriteProtect(sandbox.Write("layout/files/AMP.fwr", "stale"));
  EXPECT_FALSE(Run());
  EXPECT_THAT(user.Texts(), ElementsAre("ERROR - Writing File:\n layout\\files\\AMP.fwr"));
  EXPECT_EQ(sandbox.Read("layout/files/AMP.eco"), "former");
}

TEST_F(ForwardAnnotation, SaysWhichProgramIsMissingOrDoesNotStart) {
  std::filesystem::remove("layout/TOLVRIN.EXE");
  EXPECT_FALSE(Run());
  EXPECT_THAT(user.Texts(), ElementsAre("Cannot find the program layout\\TOLVRIN.EXE\nCheck that "
                                        "the [PCB] parameter in\nKALVERX.INI is corrrect"));

  sandbox.Write("layout/TOLVRIN.EXE", "not executable");
  EXPECT_FALSE(Run());
  EXPECT_THAT(
      user.messages,
      ElementsAre(Message{"WinExec ECO.BAT failed; error code = 5\nCheck Path", Icon::Stop}));

  sandbox.SetEnvironment("PATH", sandbox.Path());
  EXPECT_FALSE(Run());
  EXPECT_THAT(
      user.messages,
      ElementsAre(Message{"WinExec DRAVENTO failed; error code = 2\nCheck Path", Icon::Stop}));
}

}  // namespace
}  // namespace projecttools
