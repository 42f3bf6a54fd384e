/*
 * Checks that a library file stays whole while several programs use it and while writes fail. The
 * tests make real files in a sandbox, change them through one or more open Library objects, and
 * compare the labels or the raw bytes afterwards. Simulated disks act for as long as they are in
 * scope, so their blocks end before the results are read.
 */
#include "libstore/library.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "libstore/configured_libraries.h"
#include "tests/support/sandbox.h"

namespace libstore {
namespace {

using platform::Access;
using testing::ElementsAre;
using enum LibraryObjectKind;

struct Libraries : testing::Test {
  Library Make(const std::string& path) {
    EXPECT_TRUE(CreateEmptyLibrary(path));
    return std::move(*Library::Open(path, Access::ReadWrite));
  }
  // Goes on to the records for the names, so an entry that leads to a wrong record shows up too.
  static std::vector<std::string> Labels(Library& library) {
    std::vector<std::string> names;
    const auto entries = library.LiveEntries(LABEL);
    for (const IndexEntry& entry : *entries) {
      names.push_back(library.Read<LabelRecord>(entry)->name);
    }
    return names;
  }
  static bool AddLabel(Library& library, std::string name) {
    return bool(library.Append(LabelRecord{std::move(name)}, DuplicateRule::Replace));
  }

  test::Sandbox sandbox;
};

TEST_F(Libraries, TwoProgramsThatKeepALibraryOpenDoNotOverwriteEachOther) {
  Library first = Make("a.ldx");
  Library second = std::move(*Library::Open("A.LDX", Access::ReadWrite));
  // Both were opened while the library was empty. B and C survive only if an append looks at the
  // file as it now is.
  ASSERT_TRUE(AddLabel(first, "A") && AddLabel(second, "B") && AddLabel(first, "C"));
  EXPECT_THAT(Labels(second), ElementsAre("A", "B", "C"));

  // The file is made anew under the same path; `first` must write to that one and not to the file
  // it opened.
  Library replacement = Make("a.ldx");
  ASSERT_TRUE(AddLabel(first, "D"));
  EXPECT_THAT(Labels(replacement), ElementsAre("D"));

  LibraryChanges changes(first);
  ASSERT_TRUE(changes.Begin());
  ASSERT_TRUE(AddLabel(first, "F"));
  EXPECT_THAT(Labels(first), ElementsAre("D", "F"));
  EXPECT_THAT(Labels(replacement), ElementsAre("D")) << "nothing reaches the file before the end";
  ASSERT_TRUE(AddLabel(replacement, "G"));
  // G was added after Begin, so the held change rests on a state that is gone. It fails as a
  // whole, and F is dropped.
  EXPECT_EQ(changes.Commit().Error(), LibraryError::Write) << "it would overwrite G";
  EXPECT_THAT(Labels(first), ElementsAre("D", "G"));
  // The record stands beside the library once its name is on the disk (call 5); the write of the
  // node comes after.
  {
    const test::FailingDisk disk(6, test::FailingDisk::Failure::Crash);
    ASSERT_TRUE(AddLabel(first, "H")) << "its record was on the disk before the node went half";
  }
  EXPECT_THAT(Labels(second), ElementsAre("D", "G", "H"));
  {
    // The first write call fails, so H is still unfinished in the library. Readers see it
    // nevertheless, from the record beside the file.
    const test::FailingDisk disk(0, test::FailingDisk::Failure::Crash);
    EXPECT_FALSE(AddLabel(second, "I")) << "stopped while it finished H";
  }
  EXPECT_THAT(Labels(first), ElementsAre("D", "G", "H"));
  ASSERT_TRUE(AddLabel(second, "I")) << "after finishing H";
  EXPECT_THAT(Labels(first), ElementsAre("D", "G", "H", "I"));
  // Once the change is finished, its record is removed.
  EXPECT_FALSE(sandbox.Exists("a.ldx-change"));

  ASSERT_TRUE(platform::RemoveFile("a.ldx"));
  EXPECT_FALSE(AddLabel(first, "E")) << "it would be saved into nothing";
}

TEST_F(Libraries, ARecordComesBeforeItsNodeAndOverwritesFiller) {
  platform::MemoryFile memory(std::string(160, '\0'));
  Library library = Library::Create(memory);
  EXPECT_EQ(memory.Bytes(), std::string(24, '\0') + "KALVERx" + std::string(129, '\0'));
  ASSERT_TRUE(library.WriteAbandoned("abandoned"));
  ASSERT_TRUE(AddLabel(library, "A"));
  // Neither the 128 zeros after the header nor the abandoned write pushes the record back: it
  // starts at 32 and takes 11 bytes, and its node follows at 43.
  EXPECT_EQ(*library.Find(LABEL, "a"), (IndexEntry{"A", 32, 11}));
  EXPECT_EQ(memory.Bytes().size(), 32u + 11 + 486);
}

TEST_F(Libraries, FailuresLeaveWhatWasThere) {
  Library library = Make("a.ldx");
  ASSERT_TRUE(AddLabel(library, std::string(31, 'N')));
  const std::string before = sandbox.Read("a.ldx");
  // A name has 32 bytes in the index, the closing zero included, so 31 characters are the most.
  EXPECT_EQ(library.Append(LabelRecord{std::string(32, 'N')}, DuplicateRule::Keep).Error(),
            LibraryError::DoesNotFit);
  {
    // The disk has no room beyond the present size, so a record at the end cannot be written.
    const test::FullDisk full(before.size());
    EXPECT_EQ(library.Append(LabelRecord{"B"}, DuplicateRule::Keep).Error(), LibraryError::Write);
  }
  EXPECT_EQ(sandbox.Read("a.ldx"), before);
  // The length claims a gigabyte that the file does not have.
  EXPECT_EQ(library.Read<LabelRecord>({"X", 32, 1 << 30}).Error(), LibraryError::Read);
  EXPECT_EQ(Library::Open(sandbox.Write("short.ldx", "x"), Access::ReadOnly).Error(),
            LibraryError::Read);
}

// Nothing can be made beside the library to hold the record of a change within it.
TEST_F(Libraries, AreLeftAsTheyWereInAFolderThatMayNotBeWritten) {
  std::filesystem::create_directory(sandbox.Path("job"));
  Library library = Make("job/a.ldx");
  ASSERT_TRUE(AddLabel(library, "A"));
  const std::string before = sandbox.Read("job/a.ldx");
  {
    const test::UnwritableFolder unwritable(sandbox, "job");
    EXPECT_EQ(library.Append(LabelRecord{"B"}, DuplicateRule::Replace).Error(),
              LibraryError::Write);
    // A delete needs the record beside the library just as an append does, while reading needs
    // nothing.
    EXPECT_EQ(library.Delete(LABEL, "A").Error(), LibraryError::Write);
    EXPECT_THAT(Labels(library), ElementsAre("A"));
  }
  EXPECT_EQ(sandbox.Read("job/a.ldx"), before);
  EXPECT_THAT(sandbox.List("job"), ElementsAre("a.ldx"));
}

TEST_F(Libraries, ConfiguredOnesAreSearchedInOrderEvenWhenWriteProtected) {
  int16_t height = 0;
  for (const char* path : {"deleted.ldx", "protected.ldx", "later.ldx"}) {
    Library library = Make(path);
    // T has height 1, 2 and 3 in the three libraries, so the height found tells which library
    // answered.
    ASSERT_TRUE(library.Append(TemplateRecord{.name = "T", .refd = {.height = ++height}},
                               DuplicateRule::Keep));
    ASSERT_TRUE(height > 1 || *library.Delete(TEMPLATE, "T"));
  }
  sandbox.WriteProtect("protected.ldx");
  sandbox.Write("damaged.ldx", std::string(32, 'x'));
  // The keys run backwards to show that the order of lines counts. T is missing, blank, or deleted
  // in the first three, so height 2 from the protected one wins. U is found nowhere before the
  // damaged library, whose error then comes out.
  sandbox.WriteSettings(
      "[libraries]\n9=missing\n8=\n7=DELETED\n6=protected.Ldx\n5=later\n4=damaged");
  const auto libraries = ConfiguredLibraries::ReadLibrarySettings();
  EXPECT_EQ(libraries->FindTemplateParmXY("t")->value().refd.height, 2);
  EXPECT_EQ(libraries->FindTemplateParmXY("U").Error().text, "ERROR - Reading File:\n damaged.ldx");
}

}  // namespace
}  // namespace libstore
