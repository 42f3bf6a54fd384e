/*
 * Tests reading, saving and resizing parts in a library file, below the level of any window. The
 * fixture makes a library in a sandbox with one template, and a scripted user supplies answers and
 * collects messages. Saves are checked twice, by the bytes in the file and by the messages,
 * because a refused save has to explain itself and leave the file as it was.
 */
#include "objecteditor/library/component_data.h"

#include <gmock/gmock.h>

#include "tests/objecteditor/sample_items.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_user.h"

namespace objecteditor {
namespace {

using platform::Answer;
using platform::Icon;
using platform::Message;
using test::Hex;
using testing::ElementsAre;
using testing::HasSubstr;

// Members are constructed in the order of their declaration, so the sandbox and the user exist
// before the library that is built with them, and outlive it. Template "T" is there because a save
// refuses parts whose template is not in the library.
struct Components : testing::Test {
  Components() { library.Write(libstore::TemplateRecord{.name = "T"}); }
  std::string File() const { return sandbox.Read("parts.ldx"); }

  test::Sandbox sandbox;
  test::ScriptedUser user;
  LibraryAccess library{sample::NewLibrary("parts.ldx"), user};
};

TEST_F(Components, AreStoredWithTheFixedValuesOfTheEditor) {
  const std::string no_texts(36, '\0');  // description, model, parameters and descriptors
  ASSERT_TRUE(SaveComponent(library, {{.name = "c"}, "T"}));
  EXPECT_THAT(File(), HasSubstr(Hex("05 00 00 'c' 00 'T' 00  01 00 00 00 00 00 'U' 00 00 00") +
                                no_texts + Hex("03 00 00 00 00 00")));

  // Neither the part's own template "unused" nor the override's 9 and "?" reach the file: the 9 is
  // stored as 1 and the "?" as offset 0, the empty text.
  ASSERT_TRUE(SaveMultiple(
      library, {{.name = "m", .prefix = "IC"}, "unused", {{"T", "a", {{"7", 9, "?"}}}}}));
  EXPECT_THAT(File(),
              HasSubstr(Hex("09 00 00 'm' 00 'T' 00 'a' 00 '7' 00  01 00 00 00 00 00 'IC' 00 00") +
                        no_texts + Hex("01 00 E8 03  03 00 05 00 01 00  07 00 01 00 00")));

  // Names are found regardless of case. A name that is not in the library gives a new part of that
  // name, without a message.
  EXPECT_EQ(ReadComponent(library, "C")->template_name, "T");
  EXPECT_EQ(ReadComponent(library, "M")->sections.size(), 1u);
  EXPECT_EQ(ReadComponent(library, "NONE")->name, "NONE");
  EXPECT_THAT(user.messages, ElementsAre());
}

TEST_F(Components, ARefusedSaveSaysWhyAndWritesNothing) {
  ASSERT_TRUE(SaveComponent(library, {{.name = "C"}, "T"}));
  ASSERT_TRUE(SaveMultiple(library, {{.name = "M"}, "", {{"T"}}}));
  const std::string before = File();

  // Only the first three saves meet an existing name and use up an answer. The third is allowed to
  // overwrite and still fails, which shows that the question comes before the check of the
  // template.
  user.answers = {Answer::No, Answer::No, Answer::Yes};
  EXPECT_FALSE(SaveComponent(library, {{.name = "c"}, "T"}));
  EXPECT_FALSE(SaveMultiple(library, {{.name = "M"}, "", {{"T"}}}));
  EXPECT_FALSE(SaveComponent(library, {{.name = "C"}, "GONE"}));
  // The first section is good, so the check must go on to the later ones.
  EXPECT_FALSE(SaveMultiple(library, {{.name = "N"}, "T", {{"T"}, {"LOST"}}}));
  EXPECT_FALSE(SaveComponent(library, {{.name = "D", .prefix = "CONN"}, "T"}));
  {
    // The limit is the file's present size, so there is no room for another record. The comparison
    // at the end shows that even a write that fails halfway leaves the old contents.
    const test::FullDisk full(before.size());
    EXPECT_FALSE(SaveComponent(library, {{.name = "D"}, "T"}));
  }
  EXPECT_THAT(user.messages,
              ElementsAre(Message{"This Component Already Exists. OverWrite?", Icon::Question, "c"},
                          Message{"This Multiple Already Exists. OverWrite?", Icon::Question, "M"},
                          Message{"This Component Already Exists. OverWrite?", Icon::Question, "C"},
                          Message{"Invalid Template Name", Icon::Stop, "GONE"},
                          Message{"Invalid Template Name", Icon::Stop, "LOST"},
                          Message{"The Ref Designator Prefix may have at most 3 characters",
                                  Icon::Information, "Please Note"},
                          Message{"ERROR - Writing File:\n parts.ldx"}));
  EXPECT_EQ(File(), before);
}

TEST_F(Components, ADamagedRecordIsNotOpenedAsAnEmptyPart) {
  ASSERT_TRUE(SaveComponent(library, {{.name = "BAD"}, "T"}));
  std::string bytes = File();
  // The true length is 7: one byte for the empty text, 4 for "BAD" and 2 for "T". With 127 the
  // offsets no longer lie where the counts are read.
  bytes[bytes.find(Hex("07 00 00 'BAD'"))] = 0x7F;  // the length of its texts
  sandbox.Write("parts.ldx", bytes);
  EXPECT_FALSE(ReadComponent(library, "BAD"));
  EXPECT_THAT(user.Texts(), ElementsAre("ERROR - Reading File:\n parts.ldx"));
}

TEST_F(Components, SectionsComeAndGoAtTheEnd) {
  // Growing names the new sections by position, so the third gets "c". Going to 3 drops the
  // fourth, but going to 1 succeeds and leaves all three in place.
  ComponentData data{.sections = {{"T", "left"}, {"T", "right"}}};
  EXPECT_TRUE(SetSectionCount(data, 4, user));
  EXPECT_TRUE(SetSectionCount(data, 3, user));
  EXPECT_TRUE(SetSectionCount(data, 1, user));
  // 65538 is 65536 + 2 and would turn into 2 if it were cut to 16 bits.
  EXPECT_FALSE(SetSectionCount(data, 65538, user));
  EXPECT_THAT(data.sections, ElementsAre(SectionData{"T", "left"}, SectionData{"T", "right"},
                                         SectionData{"", "c"}));
}

TEST(Overrides, GrowToTheTemplateAndStartAfreshForASmallerOne) {
  const PinOverrideEntry own{"9"}, first{"1"}, second{"2"};
  SectionData section{.overrides = {own}};
  // Growing keeps the entries already there and takes only the missing ones from the template.
  // Shrinking replaces the whole list, so the user's "9" is lost.
  FitOverrides(section, {first, second});
  EXPECT_THAT(section.overrides, ElementsAre(own, second));
  FitOverrides(section, {first});
  EXPECT_THAT(section.overrides, ElementsAre(first));
}

}  // namespace
}  // namespace objecteditor
