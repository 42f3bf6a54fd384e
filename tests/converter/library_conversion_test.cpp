/*
 * Runs whole library conversions in a sandbox and checks what they leave behind: the new library,
 * the error listing, and the messages shown to the user. Answers are queued before a run and used
 * up in the order of the questions, first whether to overwrite PARTS.LDX, if it exists, and at the
 * end whether to view the listing, if it has entries. A run that fails or is cancelled must leave
 * the former library as it was.
 */
#include <filesystem>

#include "tests/converter/fixtures.h"

namespace converter {
namespace {

using libstore::SymbolRecord;
using LibraryConversion = LibraryTest;

const Message kErrorsFound{
    "ERRORS Found, See File:\nPARTS.ERR\nDo You Wish to View the Error File?", Icon::Information,
    "Error File"};
const Message kOverwrite{"Overwrite File - PARTS.LDX", Icon::Question, "Overwrite"};

TEST_F(LibraryConversion, ALibraryWithoutLiveObjectsGetsTheBuiltInSymbolsAndAsksNothing) {
  sandbox.Write("PARTS.ERR", "of an earlier run");
  // Both names begin with a byte above 7F, which marks an object as no longer live, so neither
  // gives a record or a warning.
  parts.Add("\xC1GONE", TwoPinBody()).Add("\xD2", PartWithBody("GONE"));
  EXPECT_TRUE(Convert());
  EXPECT_THAT(Names<SymbolRecord>(), ElementsAre("DUMMY", "PIN_HDR1", "PIN_HDR2", "PIN_HDR3",
                                                 "PIN_HDR4", "PIN_HDR5", "PIN_HDR6"));
  EXPECT_THAT(sandbox.Read("PARTS.LDX").substr(24),
              StartsWith(Hex("'KALVERx' 00  07 00 00 'DUMMY' 00  01 00 06 00")));
  EXPECT_EQ(Listing(), "");
  EXPECT_THAT(user.messages, IsEmpty());
  EXPECT_THAT(progress.shown,
              ElementsAre("Convert Library: PARTS.LBR", "READING AND SORTING LIBRARY DIRECTORY",
                          "PROCESS SYMBOLS", "PROCESSING TEMPLATES",
                          "PROCESSING COMPONENTS and MULTIPLES"));
}

TEST_F(LibraryConversion, WarningsAreOfferedInTheViewer) {
  parts.Add("DUMMY", Object().LineDown(0, 0, 8));
  parts.Add("CUT", Object().LineDown(0, 0, 8).Raw(Hex("15 00 00 00")).LineDown(8, 0, 8));
  // The first run asks only about the viewer. The second finds PARTS.LDX in place and asks about
  // overwriting it as well, which makes three answers.
  user.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
  EXPECT_TRUE(Convert());
  // Six items belong to the built-in DUMMY; the part of that name, with its single line, has not
  // replaced it.
  EXPECT_EQ(Read<SymbolRecord>("DUMMY").items.size(), 6u);
  EXPECT_EQ(Read<SymbolRecord>("CUT").items.size(), 1u);
  EXPECT_THAT(Listing(), HasSubstr("WARNING: DUMMY is already in the database\r\n"));
  EXPECT_THAT(Listing(), HasSubstr("WARNING: Invalid Object Entry in Part - CUT\r\n"));
  EXPECT_THAT(user.Texts(), ElementsAre(StartsWith("WARNINGS Found, See File:\nPARTS.ERR\n")));
  EXPECT_THAT(user.viewed, ElementsAre("PARTS.ERR"));

  const std::string first = sandbox.Read("PARTS.LDX");
  user.viewer_error = platform::kProgramNotFound;
  Convert();
  // Converting the same parts again has to give the same bytes.
  EXPECT_EQ(sandbox.Read("PARTS.LDX"), first);
  EXPECT_EQ(user.messages.back(), (Message{"WinExec failed; error code = 2", Icon::Stop}));
}

TEST_F(LibraryConversion, ErrorsInSingleObjectsKeepTheLibrary) {
  parts.Add("PINS", TwoPinBody()).Add("USER", Object().Nested(0, 0, "PINS"));
  // The origin moves the line to 3000 * 12.5 = 37500, too far out for the library.
  parts.Add("HUGE", Object().Origin(3000, 0).LineDown(0, 0, 8));
  EXPECT_TRUE(Convert());
  EXPECT_EQ(Listing(),
            "Nested Object : PINS Has Pin Definitions. Used in Body Object USER\r\n     Nested "
            "Objects should not have pin defs. Please fix the part and run Pelidor again.\r\n"
            "ERROR - Object Too Large for Library:\r\n HUGE\r\n");
  // The seven built-in symbols and USER. PINS became a template, HUGE was left out, and USER shows
  // DUMMY in place of the part with pins.
  EXPECT_EQ(Names<SymbolRecord>().size(), 8u);
  EXPECT_EQ(std::get<libstore::SymbolTail>(Read<SymbolRecord>("USER").items[0].tail).name, "DUMMY");
  EXPECT_THAT(Names<libstore::TemplateRecord>(), ElementsAre("PINS"));
  EXPECT_EQ(user.messages.back(), kErrorsFound);
}

TEST_F(LibraryConversion, DamageLeavesTheFormerLibrary) {
  const std::string whole = parts.Add("RES", TwoPinBody()).Bytes();
  sandbox.Write("PARTS.LDX", "former");
  // The cuts fall in three stages of reading: just behind the 512 bytes of the hash table, one
  // byte before the end of the directory at 516 + 14 = 530, and one byte before the end of the
  // object.
  for (const auto& [size, expected] : std::map<size_t, std::string>{
           {513, "ERROR Reading Library\nPARTS.LBR"},
           {529, "ERROR Reading Library Directory\nPARTS.LBR"},
           {whole.size() - 1, "ERROR Reading Object from the Library"},
       }) {
    // Clears the messages of the previous round, since the checks below count from the start: the
    // overwrite question is at 0 and the error at 1.
    user = {};
    user.answers = {Answer::Yes};
    EXPECT_FALSE(Convert(whole.substr(0, size)));
    EXPECT_EQ(user.messages.at(1), Message{expected});
    EXPECT_EQ(user.messages.back(), kErrorsFound);
    EXPECT_THAT(Listing(), StartsWith(platform::WithLineEnds(expected)));
    EXPECT_EQ(sandbox.Read("PARTS.LDX"), "former");
  }
}

TEST_F(LibraryConversion, CancelAndAFullDiskLeaveTheFormerLibrary) {
  parts.Add("RES", TwoPinBody());
  sandbox.Write("PARTS.LDX", "former");
  // No answer is queued, so the overwrite question is not confirmed and the run ends before it
  // shows any progress.
  EXPECT_FALSE(Convert());
  EXPECT_THAT(progress.shown, IsEmpty());

  user.answers = {Answer::Yes, Answer::No, Answer::Yes};
  progress.cancel_after = "PROCESSING TEMPLATES";
  EXPECT_FALSE(Convert());
  EXPECT_EQ(progress.shown.back(), "PROCESSING TEMPLATES");
  // Without this the phase noted earlier would cancel the next run too, before it reached the full
  // disk.
  progress = {};
  {
    const test::FullDisk full(1000);
    EXPECT_FALSE(Convert());
  }
  EXPECT_THAT(user.messages,
              ElementsAre(kOverwrite, kOverwrite, kErrorsFound, kOverwrite,
                          Message{"ERROR - Writing File:\n PARTS.LDX"}, kErrorsFound));
  EXPECT_EQ(sandbox.Read("PARTS.LDX"), "former");
  // No half-written file may remain beside the three.
  EXPECT_THAT(sandbox.List(), ElementsAre("PARTS.ERR", "PARTS.LBR", "PARTS.LDX"));
}

// What a change cut short left beside the former library belongs to that one, not to the new.
TEST_F(LibraryConversion, TheNewLibraryTakesAwayTheRecordOfAChangeToTheFormer) {
  parts.Add("RES", TwoPinBody());
  sandbox.Write("PARTS.LDX", "former");
  const std::string record = "KALVERx change\r\nleft by a change cut short";
  sandbox.Write("PARTS.LDX-change", record);
  user.answers = {Answer::Yes, Answer::No, Answer::Yes};
  {
    const test::FullDisk full(1000);
    EXPECT_FALSE(Convert());
  }
  // The failed run kept the former library, so the record of its change has to stay with it.
  EXPECT_EQ(sandbox.Read("PARTS.LDX-change"), record);
  EXPECT_TRUE(Convert());
  EXPECT_NE(sandbox.Read("PARTS.LDX"), "former");
  EXPECT_FALSE(sandbox.Exists("PARTS.LDX-change"));
}

TEST_F(LibraryConversion, FilesThatDoNotOpen) {
  // The message names PARTS.LBR: the library's extension takes the place of the one given.
  EXPECT_FALSE(ConvertLibrary(user, progress, "PARTS.TXT"));
  sandbox.WriteProtect("PARTS.ERR");
  EXPECT_FALSE(Convert());
  // A directory in the place of the output cannot be opened as a file. This run reports it and not
  // the protected error file, so the output is tried first.
  std::filesystem::create_directory("PARTS.LDX");
  EXPECT_FALSE(Convert());
  EXPECT_THAT(
      user.Texts(),
      ElementsAre("ERROR - Opening Library:\nPARTS.LBR", kErrorsFound.text,
                  "ERROR - Opening Error File: PARTS.ERR", "Invalid Operation or Harware Error",
                  "ERROR - Opening File:\n PARTS.LDX", "Invalid Operation or Hardware Error"));
}

}  // namespace
}  // namespace converter
