// What a newcomer meets first: scripts/run, and the installed programs.

#include <gmock/gmock.h>

#include "tests/system/example.h"
#include "tests/system/programs.h"

namespace {

using test::Program;
using testing::HasSubstr;

TEST(RunScript, WithoutADisplayRunsTheToolsAndKeepsAnExistingCopy) {
  test::Sandbox sandbox;
  sandbox.SetEnvironment("KALVER_BUILD", KALVER_BUILD_DIR);
  // The blank in the name shows whether the script quotes its paths.
  sandbox.SetEnvironment("KALVER_PLAYGROUND", sandbox.Path("my copy"));
  Program first({KALVER_SOURCE_DIR "/scripts/run"});
  ASSERT_EQ(first.Wait(), 0);
  for (const char* result : {"jobs/BLINKER.REP", "jobs/blinker.drc", "pcb/files/BLINKER.fwr"}) {
    const std::string path = sandbox.Path("my copy/drives/c/") + result;
    EXPECT_THAT(first.Output(), HasSubstr(path));
    EXPECT_TRUE(sandbox.Exists(path)) << path;
  }

  // Marks the copy as used: a second run that copied the example afresh would overwrite this text.
  sandbox.Write("my copy/drives/c/libs/parts.lib", "my work");
  EXPECT_EQ(Program({KALVER_SOURCE_DIR "/scripts/run", "quillor"}).Wait(), 0);
  EXPECT_EQ(sandbox.Read("my copy/drives/c/libs/parts.lib"), "my work");
  // A plain Sandbox is used above because ExampleTest would put a "windows" folder there itself.
  EXPECT_FALSE(sandbox.Exists("windows")) << "the user's own settings";
}

struct Installation : test::ExampleTest {};

TEST_F(Installation, HoldsTheProductAloneAndWorksFromItsPlace) {
  const std::string prefix = sandbox.Path("my programs");
  ASSERT_EQ(Program({KALVER_CMAKE, "--install", KALVER_BUILD_DIR, "--prefix", prefix}).Wait(), 0);
  std::vector<std::string> installed;
  for (const auto& entry : std::filesystem::directory_iterator(prefix + "/bin")) {
    installed.push_back(entry.path().filename());
  }
  // The folder is listed in no certain order, but the match is exact: one program too many, such
  // as a test program, fails it.
  EXPECT_THAT(installed, testing::UnorderedElementsAre(
                             "briskel", "dravento", "holvenk", "kalverx-viewer", "orvelta",
                             "orvelta.hlp", "pelidor", "quillor", "tarrik", "ulmanto", "voskaren"));
  // The newlines around the text make it a whole line, and the quotes are needed for the blank in
  // the prefix.
  for (const std::string name : {"orvelta", "ulmanto", "pelidor"}) {
    EXPECT_THAT(Read(prefix + "/share/applications/" + name + ".desktop"),
                HasSubstr("\nExec=\"" + prefix + "/bin/" + name + "\"\n"));
    EXPECT_TRUE(sandbox.Exists(prefix + "/share/icons/hicolor/scalable/apps/" + name + ".svg"));
  }

  // The viewer is found beside the program.
  GoTo("jobs");
  const test::Screen screen(sandbox);
  // Set only after the screen is up. Without the build folder on PATH, a viewer that opens has to
  // come from the installation. xdotool must still be found in these two folders.
  sandbox.SetEnvironment("PATH", "/usr/bin:/bin");
  Program quillor({prefix + "/bin/quillor", "blinker.spj", "blinker.npl"});
  screen.Answer("View", "alt+y");
  screen.Answer("blinker.REP - Kalver Viewer", "alt+F4");
  EXPECT_EQ(quillor.Wait(), 0);
}

}  // namespace
