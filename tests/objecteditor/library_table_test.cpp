/*
 * Drives the list of libraries with files and answers scripted in advance, which must be set
 * before the call that asks for them. The entries are read back from the settings in the sandbox
 * and not from the table, so a change made only in memory shows up.
 */
#include "objecteditor/library/library_table.h"

#include <gmock/gmock.h>

#include "tests/support/sandbox.h"
#include "tests/support/scripted_user.h"

namespace objecteditor {
namespace {

using platform::Answer;
using testing::ElementsAre;
using testing::StartsWith;

struct LibraryList : testing::Test {
  void Load(const std::string& entries) {
    // The [PCB] section stands after the list to show whether rewriting the list leaves other
    // sections alone.
    sandbox.WriteSettings("[LIBRARIES]\r\n" + entries + "[PCB]\r\nDIR=x\r\n");
    table.LoadLibraryList();
  }
  std::string Entries() {
    std::string text;
    for (const auto& entry : platform::Profile::Load()->Entries("LIBRARIES")) {
      text += entry.key + "=" + entry.value + " ";
    }
    return text;
  }

  test::Sandbox sandbox;
  test::ScriptedUser user;
  LibraryTable table{user};
};

TEST_F(LibraryList, AddingTakesAnUnusedKeyAndNoPathTwice) {
  Load("LIB2=D:\\A\r\n");
  sandbox.SetEnvironment("KALVERX", "D:\\LIBS");
  // LIB2 is taken, so the first file goes under LIB3, in capitals and without its last .ldx only.
  // The second is D:\A again but for case and extension, and the third request gets no file.
  user.files = {"d:\\old.ldx\\new.ldx", "d:\\a.LDX", std::nullopt};
  for (int i = 0; i < 3; ++i) table.AddLibrary();
  EXPECT_EQ(Entries(), "LIB2=D:\\A LIB3=D:\\OLD.LDX\\NEW ");
  EXPECT_EQ(user.file_requests[0].folder, "D:\\LIBS");
}

TEST_F(LibraryList, RemovingRenumbersWhateverTheKeysWere) {
  Load("LIB3=D:\\A\r\nMINE=D:\\B\r\nLIB1=D:\\E\r\n");
  // No keeps row 0. Yes removes D:\B, and the rest are numbered in the order they stand: LIB3
  // becomes LIB1, and LIB1 becomes LIB2.
  user.answers = {Answer::No, Answer::Yes};
  EXPECT_FALSE(table.RemoveLibrary(0));
  EXPECT_TRUE(table.RemoveLibrary(1));
  EXPECT_EQ(user.messages[1].text, "You want to remove  D:\\B");
  EXPECT_EQ(Entries(), "LIB1=D:\\A LIB2=D:\\E ");
  EXPECT_EQ(platform::Profile::Load()->Value("PCB", "DIR"), "x");
}

TEST_F(LibraryList, ThePlaceholderIsNeverWritten) {
  table.LoadLibraryList();
  // The placeholder holds row 0, so A is row 1 and gets LIB2. Once A is removed, B becomes LIB1,
  // though the placeholder is still listed.
  user.files = {"A.LDX", "B.LDX"};
  table.AddLibrary();
  table.AddLibrary();
  EXPECT_EQ(Entries(), "LIB2=A LIB3=B ");
  user.answers = {Answer::Yes};
  table.RemoveLibrary(1);
  EXPECT_THAT(table.Paths(), ElementsAre("NO LIBRARIES", "B"));
  EXPECT_EQ(Entries(), "LIB1=B ");
}

TEST_F(LibraryList, ANewLibraryGetsItsExtensionAndReplacesNothingUnasked) {
  Load("LIB1=A\r\n");
  sandbox.Write("v1.0/precious.ldx", "years of work");
  user.files = {"v1.0/mine.new", "v1.0/precious", "nowhere/x.ldx"};
  for (int i = 0; i < 3; ++i) table.NewLibrary();
  EXPECT_EQ(sandbox.Read("v1.0/mine.new.ldx"), std::string(24, 0) + test::Hex("'KALVERx' 00"));
  EXPECT_EQ(sandbox.Read("v1.0/precious.ldx"), "years of work");
  EXPECT_EQ(Entries(), "LIB1=A LIB2=v1.0/mine.new ");
  EXPECT_THAT(user.Texts(), ElementsAre(StartsWith("v1.0/precious.ldx already exists"),
                                        "ERROR - Writing File:\n nowhere/x.ldx"));
}

TEST_F(LibraryList, AChangeThatCannotBeWrittenIsNotMade) {
  Load("LIB1=A\r\n");
  user.files = {"B.LDX"};
  user.answers = {Answer::Yes};
  // This comes after Load, which has to write the settings itself.
  const test::FullDisk full(0);
  table.AddLibrary();
  EXPECT_FALSE(table.RemoveLibrary(0));
  EXPECT_THAT(table.Paths(), ElementsAre("A"));
  EXPECT_THAT(user.messages[0].text, StartsWith("ERROR - Writing File:"));
}

}  // namespace
}  // namespace objecteditor
