/*
 * Tests the frame shared by the command line tools: the argument count is checked before the
 * tool's function runs, and its result becomes exit status 0 or 1. WriteOutput is tested for
 * refusing a target that is also an input.
 */
#include "projecttools/tool_frame.h"

#include <gmock/gmock.h>

#include "tests/support/sandbox.h"
#include "tests/support/scripted_user.h"

namespace projecttools {
namespace {

using platform::Icon;
using platform::Message;
using testing::ElementsAre;

TEST(ToolFrame, RunsOnlyWithTheRightNumberOfArguments) {
  test::ScriptedUser user;
  int runs = 0;
  const ToolRun run = [&](const Arguments& arguments, platform::User&) {
    ++runs;
    return arguments[0] == "good";
  };
  EXPECT_EQ(RunTool(kQuillor, run, {"good", "b"}, user), 0);
  EXPECT_EQ(RunTool(kQuillor, run, {"bad", "b"}, user), 1);
  EXPECT_EQ(RunTool(kBriskel, run, {"good", "x", "more"}, user), 0);
  EXPECT_EQ(RunTool(kQuillor, run, {"good", "b", "c"}, user), 1);
  // The function reads arguments[0], so it must not be called with this empty list.
  EXPECT_EQ(RunTool(kVoskaren, run, {}, user), 1);
  // Two of the five calls have a wrong count and do not reach the function. The "bad" run gives
  // status 1 without a message from the frame.
  EXPECT_EQ(runs, 3);
  EXPECT_THAT(
      user.messages,
      ElementsAre(
          Message{"QUILLOR is to be run from the Project Level within DELVORAN Only", Icon::Stop},
          Message{"Format:   VOSKAREN  FILENAME.SPJ", Icon::Stop}));
}

TEST(ToolFrame, AnOutputNeverReplacesAnInput) {
  test::Sandbox sandbox;
  test::ScriptedUser user;
  sandbox.Write("amp.txt", "input");
  // The two spellings of the name differ in case and in the leading ./ but mean one file.
  EXPECT_FALSE(WriteOutput("AMP.TXT", "output", {"other", "./amp.txt"}, user));
  EXPECT_THAT(user.Texts(), ElementsAre("ERROR - Opening File:\n AMP.TXT"));
  EXPECT_EQ(sandbox.Read("amp.txt"), "input");
}

}  // namespace
}  // namespace projecttools
