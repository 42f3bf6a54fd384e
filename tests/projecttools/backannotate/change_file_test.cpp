/*
 * Feeds short change files to ReadChangeFile and checks the kind it finds, the renames and section
 * moves it builds, and the messages it sends. The tests write their text into a sandbox through
 * Read, and most let Effect condense the resulting WasIsTree into one string, so that a case fits
 * on a line. The user and the listing belong to the fixture, so what a read reports is still there
 * after it returns.
 */
#include "projecttools/backannotate/change_file.h"

#include <gmock/gmock.h>

#include "platform/system/format.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_user.h"

namespace projecttools {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChangeFileTest : public testing::Test {
 protected:
  ChangeFile Read(std::string_view text) {
    Problems problems(user, listing);
    return ReadChangeFile(sandbox.Write("changes", text), problems).value();
  }

  // What the file does to U1 to U3: "U1>U7" for a rename, "U1A>U7B" for each move in its order.
  std::string Effect(std::string_view text) {
    const WasIsTree tree = Read(text).changes;
    std::string effect;
    for (const std::string refd : {"U1", "U2", "U3"}) {
      // The rename works on a copy, since MovesOf is asked for the name that the pages still have.
      // Renaming U1 to U7 and then swapping U7's gates thus shows as U1>U7 U1A>U7B.
      if (std::string name = refd; tree.ApplyRename(name)) effect += refd + ">" + name + " ";
      for (const auto& [was, is] : tree.MovesOf(refd)) {
        platform::AppendFormat(effect, "%s%c>%s%c ", was.refd, was.letter, is.refd, is.letter);
      }
    }
    return std::string(platform::TrimRight(effect));
  }

  test::Sandbox sandbox;
  test::ScriptedUser user;
  platform::ErrorListing listing{"AMP.ERR"};
};

TEST_F(ChangeFileTest, TheFirstLineDecidesTheKind) {
  // A line ahead of the marker is not always decisive: " x" is passed over, while "A B" rules out
  // a change order. The marker needs both asterisks and capitals, but no blank after it.
  const std::pair<const char*, bool> cases[] = {
      {"*KALVER-ECO* V1\r\n", true},  {"*KALVER-ECO*V1", true},     {"\r\n *KALVER-ECO*", true},
      {" x\r\n*KALVER-ECO*", true},   {"*KALVER-ECO x", false},     {"*kalver-eco* x", false},
      {"A B\n*KALVER-ECO* x", false}, {"\r\n\r\nU1 U2\r\n", false}, {"", false}};
  for (const auto& [text, is_change_order] : cases) {
    EXPECT_EQ(Read(text).is_change_order, is_change_order) << text;
  }
}

TEST_F(ChangeFileTest, FoldsRenamesAndSwapsIntoOneStep) {
  // Renames of one section act at once, but a later section starts from the names the earlier one
  // left: U1 goes to U7, then U8, then U9. Swaps act one after another even within a section, so
  // U1.A goes to U1.B and on to U2.A. The old name of a rename must match in letter case, as u2
  // does not, while swaps take u1.a for U1A.
  const std::pair<std::string, const char*> cases[] = {
      {"*RENPART* U1 U2 U2 U3", "U1>U2 U2>U3"},
      {"*RENPART* U1 U2 *RENPART* U2 U3", "U1>U3"},
      {"*RENPART* U1 U7 U2 U8 *RENPART* U7 U8 U8 U7 *RENPART* U8 U9", "U1>U9 U2>U7"},
      {"*RENPART* U1 u7 u2 U8", "U1>u7"},
      {"*SWPGATES* u1.a U1.B", "U1A>U1B U1B>U1A"},
      {"*SWPGATES* U1.A U1.B U1.B U2.A", "U1A>U2A U1B>U1A U2A>U1B"},
      {"*SWPGATES* U1.A U1.B U1.A U1.B", "U1A>U1A U1B>U1B"},
      {"*RENPART* U1 U7 *SWPGATES* U7.A U7.B", "U1>U7 U1A>U7B U1B>U7A"},
      {"*SWPGATES* U1.A U2.B *RENPART* U1 U2 U2 U1", "U1>U2 U1A>U1B U2>U1 U2B>U2A"},
      {"*RENPART* U1 U7 *RENPART* U7 U8 *SWPGATES* U8.A U2.A", "U1>U8 U1A>U2A U2A>U8A"},
      {"*RENPART*\n*REMARK* a b\nU1 U7\n*REMARK* *END*\nU2 U8\n*END* U3 U9", "U1>U7 U2>U8"},
      {"*REMARK* no *RENPART* U1 U7\n*renpart* U2 U8", ""},
      {"*NET*\n*RENPART* U1 U7", "U1>U7"}};
  for (const auto& [sections, effect] : cases) {
    // No expected effect holds U3>U4, so what follows the marker on the first line must be
    // ignored.
    EXPECT_EQ(Effect("*KALVER-ECO* *RENPART* U3 U4\r\n" + sections), effect) << sections;
  }
  EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(ChangeFileTest, ReportsEveryChangeThatThePagesCannotFollow) {
  EXPECT_EQ(Effect("*KALVER-ECO*\n*SWPPINS* U1 1.2.3\n*JOINNETS* A B\n*RENNET* C D\n"
                   "*DELPIN* U1.1 E\n*PART* ITEMS TO ADD\nR1 RES\n*CHGPART* R2 RES CAP\n"
                   "*DELPART* R3 RES\n*REMARK* and also\nR4 POT\n"
                   "*NET*\n*SIGNAL* N1 12 mil\nU1.1 U1.2\n*SIGNAL* N2\nU2.1\n*REMARK* x\nU2.2\n"
                   "*SIGNAL* N3\nU3.1\n*END*\n"),
            "");
  // Pins are split at the first dot, so 1.2.3 means pins 1 and 2.3. A remark ends neither its
  // section nor its net: R4 still counts as deleted, and U2.2 still goes to N2.
  EXPECT_THAT(
      user.Texts(),
      ElementsAre("Unable to swap pins 1 and 2.3 on part U1\n", "Unable to join nets A and B\n",
                  "Unable to rename net C to D\n", "Unable to delete pin U1.1 from net E\n",
                  "Unable to add part R1 of type RES\n",
                  "Unable to change part R2 of type RES to type CAP\n",
                  "Unable to delete part R3 of type RES\n",
                  "Unable to delete part R4 of type POT\n", "Unable to add pin U1.1 to net N1\n",
                  "Unable to add pin U1.2 to net N1\n", "Unable to add pin U2.1 to net N2\n",
                  "Unable to add pin U2.2 to net N2\n", "Unable to add pin U3.1 to net N3\n"));
  EXPECT_THAT(listing.Text(),
              testing::StartsWith("Unable to swap pins 1 and 2.3 on part U1\r\n\r\nUnable"));
}

TEST_F(ChangeFileTest, AnInvalidEntryChangesNothingAndTheRestIsRead) {
  // Words are taken in pairs and a bad pair is dropped whole, so U2.A still meets U2.B. A name
  // left without a partner by the next section or the end of the file is reported alone.
  EXPECT_EQ(Effect("*KALVER-ECO*\n*SWPGATES* U1A U1.B U1.A U1. U2.A U2.B\n*SWPPINS* U1 12\n"
                   "*RENPART* U1\n*RENPART* U3 U9 U2"),
            "U2A>U2B U2B>U2A U3>U9");
  EXPECT_THAT(user.Texts(), ElementsAre("ERROR - Invalid *SWPGATES* Entry:\n U1A U1.B",
                                        "ERROR - Invalid *SWPGATES* Entry:\n U1.A U1.",
                                        "ERROR - Invalid *SWPPINS* Entry:\n U1 12",
                                        "ERROR - Invalid *RENPART* Entry:\n U1",
                                        "ERROR - Invalid *RENPART* Entry:\n U2"));
}

TEST_F(ChangeFileTest, InAListTheFirstRenameWinsAndTheLastMove) {
  // Both moves of U2\A are kept, the later one first, whereas the later rename of U1 is dropped.
  // U22\A must not be taken for U2 because it begins alike.
  EXPECT_EQ(Effect("  u1,u7 and more\r\n\r\n \r\nU1 , U8\nu2\\a\tU3\\b\nU2\\A U3\\C\nU22\\A U1\\A"),
            "U1>U7 U2A>U3C U2A>U3B");
  EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(ChangeFileTest, AnInvalidLineOfAListChangesNothing) {
  EXPECT_EQ(Effect("U1,\r\nU1\\A U2\r\nU2 U1\\A\r\nU3 U9\r\n"), "U3>U9");
  EXPECT_THAT(user.Texts(),
              ElementsAre("ERROR - WAS/IS Entry Needs Two Names:\n U1,",
                          "ERROR - WAS/IS Entry Has a Section on One Side Only:\n U1\\A U2",
                          "ERROR - WAS/IS Entry Has a Section on One Side Only:\n U2 U1\\A"));
}

}  // namespace
}  // namespace projecttools
