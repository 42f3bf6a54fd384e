/*
 * Checks how the BOM lines are read from KALVERX.INI and saved to it. The tests write the settings
 * file in a sandbox, call ReadBomSettings or SaveBomSettings, then look at the lines, the file,
 * its backup and the messages.
 */
#include "projecttools/bom/bom_settings.h"

#include <gmock/gmock.h>

#include "platform/system/text.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_user.h"

namespace projecttools {
namespace {

using platform::WithLineEnds;
using testing::ElementsAre;

struct Settings : testing::Test {
  test::Sandbox sandbox;
  test::ScriptedUser user;
};

TEST_F(Settings, TheLastLineOfAKeyCountsInAnySectionAndLetterCase) {
  // The indented BOM2 and the bom2 without an equals sign do not count, so that line stays empty,
  // while the missing BOM3 gets its default.
  sandbox.WriteSettings("BOM1=old\r\n[PCB]\r\nbom1=New <T>\r\n BOM2=indented\r\nbom2");
  EXPECT_THAT(ReadBomSettings(user).value().lines,
              ElementsAre("BOM1=New <T>", "",
                          "BOM3=N(8),Q(8),S(2),D1(14),S(2),D2(-60),R(-16),,C(19-94),,H()"));
}

TEST_F(Settings, SavingReplacesLinesInPlaceAndAddsMissingOnesUnderTheirOwnHeader) {
  const std::string library = "[LIBRARIES]\nLIB1=" + std::string(300, 'x') + "\n";
  // An empty line, here BOM2, is not written. A missing one goes behind the last filled line of
  // [BOM], or under a new header at the end of the file.
  const std::pair<std::string, std::string> cases[] = {
      {"[X]\nbom3=R(5)\nBOM1=a\n" + library, "[X]\nBOM3=T(9)\nBOM1=Title\n" + library},
      {library + "[PCB]", library + "[PCB]\n[BOM]\nBOM1=Title\nBOM3=T(9)\n"},
      {"[bom]\nBOM1=a\n\n[PCB]\n", "[bom]\nBOM1=Title\nBOM3=T(9)\n\n[PCB]\n"},
  };
  for (const auto& [before, after] : cases) {
    sandbox.WriteSettings(before);
    EXPECT_TRUE(SaveBomSettings({{"BOM1=Title", "", "BOM3=T(9)"}}, user));
    EXPECT_EQ(sandbox.Read("windows/KALVERX.INI"), WithLineEnds(after));
    EXPECT_EQ(sandbox.Read("windows/KALVERX.BAK"), before);
  }
}

TEST_F(Settings, AFailedSaveLeavesTheFile) {
  sandbox.WriteSettings("[PCB]\r\n");
  {
    const test::FullDisk full(20);
    EXPECT_FALSE(SaveBomSettings({}, user));
  }
  // The full disk is gone by now, so this save gets as far as renaming the old file to its backup
  // and fails there.
  sandbox.WriteProtect("windows/KALVERX.BAK");
  EXPECT_FALSE(SaveBomSettings({}, user));
  EXPECT_THAT(user.Texts(),
              ElementsAre("ERROR - Writing File:\n " + sandbox.Path("windows/KALVERX.INI"),
                          "ERROR - Renaming KALVERX.INI"));
  EXPECT_EQ(sandbox.Read("windows/KALVERX.INI"), "[PCB]\r\n");
}

}  // namespace
}  // namespace projecttools
