// What a newcomer meets first: scripts/run, and the installed programs.

#include <gmock/gmock.h>

#include "tests/support/sandbox.h"
#include "tests/system/programs.h"

namespace {

using test::Program;
using testing::HasSubstr;

TEST(RunScript, WithoutADisplayRunsTheToolsAndKeepsAnExistingCopy) {
  test::Sandbox sandbox;
  sandbox.SetEnvironment("KALVER_BUILD", KALVER_BUILD_DIR);
  sandbox.SetEnvironment("KALVER_PLAYGROUND", sandbox.Path("my copy"));
  Program first({KALVER_SOURCE_DIR "/scripts/run"});
  ASSERT_EQ(first.Wait(), 0);
  for (const char* result : {"jobs/BLINKER.REP", "jobs/blinker.drc", "pcb/files/BLINKER.fwr"}) {
    const std::string path = sandbox.Path("my copy/drives/c/") + result;
    EXPECT_THAT(first.Output(), HasSubstr(path));
    EXPECT_TRUE(sandbox.Exists(path)) << path;
  }

  sandbox.Write("my copy/drives/c/libs/parts.lib", "my work");
  EXPECT_EQ(Program({KALVER_SOURCE_DIR "/scripts/run", "quillor"}).Wait(), 0);
  EXPECT_EQ(sandbox.Read("my copy/drives/c/libs/parts.lib"), "my work");
  EXPECT_FALSE(sandbox.Exists("windows")) << "the user's own settings";
}

}  // namespace
