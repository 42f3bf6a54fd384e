/*
 * Runs Copy, Delete and Compress on libraries in the sandbox, with the user's answers queued
 * beforehand and the texts shown collected afterwards. The helpers set the object string, run one
 * command and return its texts, so a test reads as a dialogue followed by a look at the files.
 * Several tests compare the bytes with those of a fresh compile. Others let the disk fail at one
 * write after another and require the library to be found either as before the command or as after
 * it, with a message that agrees.
 */
#include "libmanager/compress.h"
#include "libmanager/copy.h"
#include "libmanager/delete.h"
#include "platform/system/bytes.h"
#include "platform/system/format.h"
#include "tests/libmanager/workbench.h"
#include "tests/libstore/library_check.h"

namespace libmanager {
namespace {

using testing::HasSubstr;

struct LibraryCommands : Workbench {
  Texts Copy(std::string object_string, std::deque<platform::Answer> answers = {}) {
    workspace.object_string = std::move(object_string);
    user.answers = std::move(answers);
    CopyObjects(workspace);
    return TakeTexts();
  }
  // What happens to the list shows among the messages.
  Texts Delete(std::string object_string, std::deque<platform::Answer> answers = {}) {
    workspace.object_string = std::move(object_string);
    user.answers = std::move(answers);
    // The first callback is told of a single object that leaves the list, the second that the list
    // must be filled anew.
    DeleteObjects(workspace, {[&](auto, auto name) { user.Tell({"-" + std::string(name)}); },
                              [&] { user.Tell({"refill"}); }});
    return TakeTexts();
  }
  Texts Compress(platform::Answer answer = Yes) {
    user.answers = {answer};
    CompressLibrary(workspace);
    return TakeTexts();
  }

  const std::string ask_overwrite = "Overwrite Object if it Exists?";
  const std::string ask_prompt = "Prompt before Overwrite?";
};

TEST_F(LibraryCommands, NeedTheirLibrariesAndAnObjectString) {
  // The checks come in this order: source library, destination library, object string. One more
  // library is opened at a time to reach the next message.
  EXPECT_THAT(Copy("*"), ElementsAre("ERROR - Source Library Not Valid"));
  EXPECT_THAT(Delete("*"), ElementsAre("ERROR - Source Library Not Valid"));
  EXPECT_THAT(Compress(), ElementsAre("Unable to Rename Source to Backup Library File\n.LBX\n"));
  OpenA("");
  EXPECT_THAT(Copy("*"), ElementsAre("ERROR - Destination Library Not Valid"));
  OpenB("");
  EXPECT_THAT(Copy(""), ElementsAre("Object Edit String is Empty"));
  EXPECT_THAT(Delete(""), ElementsAre("Object Edit String is Empty"));
}

TEST_F(LibraryCommands, CopyOfEverythingGivesTheFileThatACompileDoes) {
  OpenA(Labels("GONE ?ODD") + EverythingSource());
  OpenB("");
  // Copy appends at the end of the file, and a compile of nothing leaves 160 bytes. B starts from
  // a new empty library instead, so that its records begin at 32 as those of a compile do.
  ASSERT_TRUE(libstore::CreateEmptyLibrary("b.ldx"));
  ASSERT_TRUE(workspace.a.library->Delete(LABEL, "GONE"));
  EXPECT_THAT(Copy("*", {No}), ElementsAre(ask_overwrite, "7 - Objects Copied"));

  std::string in_order = EverythingSource();
  // Copy goes through the names in order, and the question mark sorts before B, so ?ODD is
  // expected ahead of BUS.
  in_order.insert(in_order.find("LABEL BUS"), Labels("?ODD"));
  EXPECT_EQ(sandbox.Read("b.ldx"), Compile(in_order));
}

TEST_F(LibraryCommands, CopyReplacesAsTheUserAnswers) {
  OpenA(Labels("AB1 AB2 AB3 X", "new"));
  workspace.level = LABEL;
  const std::string ask1 = "AB1 - Already Exists\nOverwrite?\n";
  const std::string ask2 = "AB2 - Already Exists\nOverwrite?\n";
  // Answers are used up in the order of the questions. In the third case that is Yes to
  // overwriting, Yes to prompting, No for AB1 and Yes for AB2; AB3 is new and needs no question,
  // which makes 2 copied. What follows the star, or the first word, is ignored.
  const struct {
    std::string object_string;
    std::deque<platform::Answer> answers;
    Texts texts;
    std::string ab1;
    // Counts what the file grows by, not what was copied: a record that loses to an existing one
    // is appended all the same, and the index goes on pointing to the old one.
    size_t records_appended;
  } cases[] = {
      {"ab*junk", {No}, {ask_overwrite, "1 - Objects Copied"}, "old", 3},
      {"AB*", {Yes, No}, {ask_overwrite, ask_prompt, "3 - Objects Copied"}, "new", 3},
      {"AB*",
       {Yes, Yes, No, Yes},
       {ask_overwrite, ask_prompt, ask1, ask2, "2 - Objects Copied"},
       "old",
       3},
      {"ab1 junk", {Yes}, {ask1}, "new", 1},
      {"AB1", {No}, {ask1}, "old", 1},
      {"AB", {}, {"No LABEL named - AB  was Found"}, "old", 0},
      {"Q*x", {No}, {ask_overwrite, "No LABELS beginning with - Q* were Found"}, "old", 0},
  };
  for (const auto& [object_string, answers, texts, ab1, records_appended] : cases) {
    SCOPED_TRACE(object_string);
    OpenB(Labels("AB1 AB2", "old"));
    const size_t before = sandbox.Read("b.ldx").size();
    EXPECT_EQ(Copy(object_string, answers), texts);
    EXPECT_THAT(RecordBytes("b.ldx", LABEL, "AB1"), HasSubstr(ab1));
    // A record here takes 2 + 1 + 4 + 4 + 6 = 17 bytes, for a name and a text of three letters.
    EXPECT_EQ(sandbox.Read("b.ldx").size(), before + records_appended * 17);
  }
}

TEST_F(LibraryCommands, CopyStopsAtAFullDisk) {
  OpenA(Labels("A B C"));
  OpenB(Labels("Z"));
  const std::string before = sandbox.Read("b.ldx");
  // A record of these labels has 13 bytes, so 20 leave room for the first but not for the second.
  const test::FullDisk full(before.size() + 20);
  EXPECT_THAT(Copy("*", {No}), ElementsAre(ask_overwrite, "ERROR - Writing File:\n b.ldx"));
  EXPECT_EQ(sandbox.Read("b.ldx"), before) << "the objects reach B together or not at all";
}

// B's root holds ten names, so that the first new one splits it; N09 is replaced.
TEST_F(LibraryCommands, CopyHappensWholeOrNotAtAllWhicheverWriteFails) {
  OpenA(Labels("N045 N09 N10 N99", "new"));
  OpenB(Labels("N00 N01 N02 N03 N04 N05 N06 N07 N08 N09"));
  const std::string start = sandbox.Read("b.ldx");
  // Starts from the same B each time, so that runs can be compared. The answers are Yes to
  // overwriting and No to prompting.
  const auto copy = [&] {
    sandbox.Write("b.ldx", start);
    return Copy("*", {Yes, No});
  };
  ASSERT_THAT(copy(), ElementsAre(ask_overwrite, ask_prompt, "4 - Objects Copied"));
  // Both states are read from real files, one after a copy that succeeded and one after the start
  // was put back.
  const libstore::check::Contents after = libstore::check::Read("b.ldx");
  sandbox.Write("b.ldx", start);
  const libstore::check::Contents before = libstore::check::Read("b.ldx");

  Texts texts;
  libstore::check::WithEachFailure(
      [&] { texts = copy(); },
      [&](test::FailingDisk::Failure failure) {
        const bool whole = libstore::check::IsAfter(libstore::check::Read("b.ldx"), before, after);
        // After a crash nobody is left to read a message, so the state of the file is all there is
        // to check.
        if (failure == test::FailingDisk::Failure::Crash) return;
        // A write may fail after the change has already taken hold. The user must then be told of
        // success, and of an error in the other case.
        EXPECT_EQ(texts.back(), whole ? "4 - Objects Copied" : "ERROR - Writing File:\n b.ldx");
        if (whole) return;
        // A second run must end in the same bytes, so a failed one may leave nothing behind that
        // gets in its way.
        EXPECT_EQ(copy().back(), "4 - Objects Copied");
        EXPECT_EQ(libstore::check::Read("b.ldx").bytes, after.bytes);
      });
}

// Two levels of names, all but one of them deleted at once; then one name alone.
TEST_F(LibraryCommands, DeleteHappensWholeOrNotAtAllWhicheverWriteFails) {
  OpenA(Labels("N00 N01 N02 N03 N04 N05 N06 N07 N08 N09 N10"));
  workspace.level = LABEL;
  const std::string start = sandbox.Read("a.ldx");
  // N0* takes ten of the eleven names after a No to prompting and ends in one refill. N05 alone
  // asks nothing and is reported by name.
  for (const auto& [object_string, answers, list_change] :
       {std::tuple("N0*", std::deque{No}, "refill"),
        std::tuple("N05", std::deque<platform::Answer>{}, "-N05")}) {
    SCOPED_TRACE(object_string);
    const auto remove = [&] {
      sandbox.Write("a.ldx", start);
      return Delete(object_string, answers);
    };
    const Texts done = remove();
    // Makes sure that the undisturbed run does change the list, or the comparisons below would
    // prove little.
    ASSERT_THAT(done, testing::Contains(list_change));
    const libstore::check::Contents after = libstore::check::Read("a.ldx");
    sandbox.Write("a.ldx", start);
    const libstore::check::Contents before = libstore::check::Read("a.ldx");

    Texts texts;
    libstore::check::WithEachFailure(
        [&] { texts = remove(); },
        [&](test::FailingDisk::Failure failure) {
          const bool whole =
              libstore::check::IsAfter(libstore::check::Read("a.ldx"), before, after);
          if (failure == test::FailingDisk::Failure::Crash) return;
          if (whole) {
            EXPECT_EQ(texts, done);
            return;
          }
          // A wildcard run then tells that nothing went.
          const bool wildcard = object_string == std::string("N0*");
          // Guards the index below, as the subtraction would wrap around on a shorter list.
          ASSERT_GE(texts.size(), wildcard ? 2u : 1u);
          EXPECT_EQ(texts[texts.size() - (wildcard ? 2 : 1)], "ERROR - Writing File:\n a.ldx");
          if (wildcard) {
            EXPECT_EQ(texts.back(), "0 - Objects Deleted");
          } else {
            EXPECT_THAT(texts, testing::Not(testing::Contains("-N05"))) << "the list as it was";
          }
        });
  }
}

// The last object of a library ends in bytes laid out as the record of a change once was kept at
// a library's end. They are pixels like any others, through a compile, a Copy that puts them last
// in B, a Delete, and every reader after.
TEST_F(LibraryCommands, AnObjectThatEndsLikeTheRecordOfAChangeIsOnlyAnObject) {
  // Its pixels are the last 76 bytes of the library; a first compile tells where they begin.
  const auto trap = [](std::string_view pixels) {
    // 4 by 19 pixels of 8 bits make 76 bytes.
    std::string source = "SYMBOL TRAP\n1\nBITMAP 0 0 4 19 8\n";
    for (size_t i = 0; i < pixels.size(); ++i) {
      // Sixteen bytes are the most a bitmap line may hold. The 76 fill four lines and leave 12 for
      // a fifth, which the line feed after the loop ends. The cast keeps values from 0x80 up from
      // being printed as negative numbers.
      source += platform::Format("%02X%c", uint8_t(pixels[i]), i % 16 == 15 ? '\n' : ' ');
    }
    return source + "\n";
  };
  const std::string others = EverythingSource();
  // The pixels depend on their own position in the file. The first compile uses filler of the same
  // length, which gives the size and so the offset, size - 76, for the real ones.
  const size_t size = Compile(others + trap(std::string(76, 'x')), "a").size();
  const std::string pixels = libstore::check::FormerRecordAt(size - 76);
  const std::string a = Compile(others + trap(pixels), "a");
  ASSERT_EQ(a.size(), size);
  // TRAP comes last and its slot goes into a node that already exists, so its record, and with it
  // the pixels, ends the file.
  ASSERT_TRUE(a.ends_with(pixels));
  const Texts names{"ALL", "TRAP", "GATE", "7404", "7400", "BUS", "DB9"};
  EXPECT_THAT(Names("a.ldx"), testing::ElementsAreArray(names));
  EXPECT_TRUE(RecordBytes("a.ldx", SYMBOL, "TRAP").ends_with(pixels));

  Compile(others, "b");
  ASSERT_TRUE(workspace.a.Open(user, "a.ldx") && workspace.b.Open(user, "b.ldx"));
  workspace.level = SYMBOL;
  // A single name that is new to B is copied without a question or a message.
  EXPECT_THAT(Copy("trap"), IsEmpty());
  EXPECT_EQ(sandbox.Read("b.ldx"), a) << "the record and the new slot in the root, as compiled";
  EXPECT_THAT(Names("b.ldx"), testing::ElementsAreArray(names));

  // ALL is the first name of the SYMBOL root; its record offset becomes negative.
  EXPECT_THAT(Delete("ALL"), ElementsAre("-ALL"));
  std::string deleted = a;
  // The SYMBOL root is the first number of the header.
  const int64_t root = platform::ByteReader(a).I32();
  // Steps over the node's count (2), the 44 bytes before the first slot and the name in that slot
  // (36) to reach the record offset.
  const int64_t slot = root + 2 + 44 + 36;
  const int32_t offset = platform::ByteReader(std::string_view(a).substr(slot)).I32();
  deleted.replace(slot, 4, platform::ByteWriter().I32(-offset).Data());
  // Deleting changes these four bytes and no others; the record itself stays in the file.
  EXPECT_EQ(sandbox.Read("a.ldx"), deleted);
  EXPECT_THAT(Names("a.ldx"), ElementsAre("TRAP", "GATE", "7404", "7400", "BUS", "DB9"));
  // The file that records a change while it is made must be gone again.
  EXPECT_THAT(sandbox.List(), ElementsAre("a.ldx", "a.lib", "b.ldx", "b.lib"));
}

TEST_F(LibraryCommands, CopyAndDeleteAreRefusedWhereNoRecordOfTheirChangeCanBeMade) {
  OpenA(Labels("A B"));
  OpenB(Labels("Z"));
  const std::string a = sandbox.Read("a.ldx");
  const std::string b = sandbox.Read("b.ldx");
  {
    // A change is first recorded in a file beside the library, which cannot be created here.
    // Neither library may then be touched.
    const test::UnwritableFolder unwritable(sandbox, "");
    EXPECT_THAT(Copy("*", {No}), ElementsAre(ask_overwrite, "ERROR - Writing File:\n b.ldx"));
    workspace.level = LABEL;
    EXPECT_THAT(Delete("A"), ElementsAre("ERROR - Writing File:\n a.ldx"));
  }
  EXPECT_EQ(sandbox.Read("a.ldx"), a);
  EXPECT_EQ(sandbox.Read("b.ldx"), b);
  EXPECT_THAT(sandbox.List(), ElementsAre("a.ldx", "a.lib", "b.ldx", "b.lib"));
  // With the folder writable again the same copy works, so the refusal left nothing behind.
  EXPECT_THAT(Copy("*", {No}), ElementsAre(ask_overwrite, "2 - Objects Copied"));
}

TEST_F(LibraryCommands, CopyAddsNothingToAFileThatIsNoLibrary) {
  OpenA(Labels("A"));
  const std::string source = Labels("TAKEN FOR A LIBRARY");
  sandbox.Write("b.lib", source);
  // Opening does not look at the content. Copy is the one to notice, and it must do so before it
  // appends.
  ASSERT_TRUE(workspace.b.Open(user, "b.lib"));
  EXPECT_THAT(Copy("*", {No}), ElementsAre(ask_overwrite, "ERROR - Reading File:\n b.lib"));
  EXPECT_EQ(sandbox.Read("b.lib"), source);
}

TEST_F(LibraryCommands, DeleteAsksAndTellsAsTheObjectStringRequires) {
  OpenA("SYMBOL AB\n0\n" + Labels("AB AB1 AB2 AB3 X Y"));
  const std::string ask = "Prompt before Deleting?";
  // With no level set all kinds are searched. The messages show the name as it was typed, while
  // the search ignores case and finds the symbol and the label AB. The list is told after the
  // kinds without a match.
  EXPECT_THAT(Delete("ab"),
              ElementsAre("No TEMPLATE named - ab  was Found", "No COMPONENT named - ab  was Found",
                          "No MULTIPLE named - ab  was Found", "No CONNECTOR named - ab  was Found",
                          "-AB", "-AB"));
  EXPECT_THAT(Delete("*", {No}), ElementsAre("Delete All ALL OBJECTSS?"));
  workspace.level = LABEL;
  EXPECT_THAT(Delete("AB"), ElementsAre("No LABEL named - AB  was Found"));
  // With a blank before the star this is a prefix that matches nothing, not the order to delete
  // everything.
  EXPECT_THAT(Delete(" *", {No}), ElementsAre(ask, "No LABELS beginning with -  were Found"));
  // The first Yes asks for prompting, the others answer for AB1, AB2 and AB3 in turn: two go, and
  // the list is filled once.
  EXPECT_THAT(Delete("a*", {Yes, Yes, No, Yes}),
              ElementsAre(ask, "Delete LABEL - AB1 ?", "Delete LABEL - AB2 ?",
                          "Delete LABEL - AB3 ?", "refill", "2 - Objects Deleted"));
  EXPECT_THAT(Names("a.ldx"), ElementsAre("AB2", "X", "Y"));
  // Yes confirms deleting all labels and No declines the prompts, so AB2, X and Y go without
  // further questions.
  EXPECT_THAT(Delete("*", {Yes, No}),
              ElementsAre("Delete All LABELS?", ask, "refill", "3 - Objects Deleted"));
  EXPECT_THAT(Names("a.ldx"), IsEmpty());
}

TEST_F(LibraryCommands, CompressRebuildsTheIndexInNameOrder) {
  // Fourteen names in reverse order need more than one node of ten slots. The result must not show
  // that order nor the deleted GONE.
  OpenA(Labels("M L K J I H G F E D C B A ?ODD") + Labels("GONE"));
  ASSERT_TRUE(workspace.a.library->Delete(LABEL, "GONE"));
  const std::string before = sandbox.Read("a.ldx");
  EXPECT_THAT(Compress(), IsEmpty());
  EXPECT_EQ(sandbox.Read("a.ldx"), Compile(Labels("?ODD A B C D E F G H I J K L M")));
  // The backup is the old file itself, with the deleted record still in it.
  EXPECT_EQ(sandbox.Read("a.LBX"), before);
}

// The backup is a whole new library: a change cut short in the former backup, whose record still
// matches the library's bytes, is no change of it.
TEST_F(LibraryCommands, CompressPutsTheBackupInPlaceWithoutAChangeOfTheFormerBackup) {
  OpenA(Labels("B A"));
  const std::string before = sandbox.Read("a.ldx");
  sandbox.Write("a.LBX", before);
  {
    auto backup = libstore::Library::Open("a.LBX", platform::Access::ReadWrite);
    ASSERT_TRUE(backup);
    // The record written, synced, named and its name synced; the node's write lands half.
    const test::FailingDisk disk(4, test::FailingDisk::Failure::Crash);
    ASSERT_TRUE(backup->Delete(LABEL, "A"));
  }
  // The cut-short change left its record behind, and readers apply it: A already counts as deleted
  // although the node was written by half.
  ASSERT_TRUE(sandbox.Exists("a.LBX-change"));
  ASSERT_THAT(Names("a.LBX"), ElementsAre("B"));
  EXPECT_THAT(Compress(), ElementsAre("Source Library Backup File\na.LBX\nAlready exists.  "
                                      "Overwrite?"));
  // Read with any change that is still pending. Had the old record survived beside the new backup,
  // A would be missing again.
  EXPECT_EQ(*libstore::ReadLibraryFile("a.LBX"), before);
  EXPECT_THAT(Names("a.LBX"), ElementsAre("A", "B"));
  EXPECT_THAT(sandbox.List(), ElementsAre("a.LBX", "a.ldx", "a.lib"));
}

TEST_F(LibraryCommands, CompressThatFailsLeavesTheLibraryOpenAndAsItWas) {
  OpenA(Labels("B A"));
  const std::string ask = "Source Library Backup File\na.LBX\nAlready exists.  Overwrite?";
  std::string library = sandbox.Read("a.ldx");
  // Whatever the reason for the failure, both files must keep their bytes and the library must
  // stay open.
  const auto compress = [&](platform::Answer answer) {
    const Texts texts = Compress(answer);
    EXPECT_EQ(sandbox.Read("a.ldx"), library);
    EXPECT_EQ(sandbox.Read("a.LBX"), library);
    EXPECT_TRUE(workspace.a.library);
    return texts;
  };
  sandbox.Write("a.LBX", library);
  EXPECT_THAT(compress(No), ElementsAre(ask));
  {
    const test::FullDisk full(100);
    EXPECT_THAT(compress(Yes), ElementsAre(ask, "ERROR - Writing File:\n a.LBX"));
  }
  // The backup is open as B under a name that differs in case, and is still recognized.
  ASSERT_TRUE(workspace.b.Open(user, "a.lbx"));
  EXPECT_THAT(compress(Yes), ElementsAre("Library - a.LBX\nCurrently Open. Close it."));
  // Closes B, as the next failures can be reached only when the backup is not in use.
  workspace.b = {};

  // Byte 33 is the high byte of the first record's area length, so 5 becomes 0x7F05 = 32517 in a
  // record of 13 bytes.
  library[33] = 0x7F;  // the first string area now reaches beyond its record
  sandbox.Write("a.ldx", library);
  // The backup gets the damaged bytes too, as the helper compares both files with the same string.
  sandbox.Write("a.LBX", library);
  EXPECT_THAT(compress(Yes), ElementsAre(ask, "ERROR - Reading File:\n a.ldx"));
  sandbox.WriteProtect("a.LBX");
  EXPECT_THAT(compress(Yes), ElementsAre(ask,
                                         "Unable to delete Source Library Backup File\na.LBX\n"
                                         "It might be Read Only."));
  EXPECT_THAT(sandbox.List(), ElementsAre("a.LBX", "a.ldx", "a.lib"));
}

}  // namespace
}  // namespace libmanager
