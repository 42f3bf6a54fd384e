/*
 * Checks the bytes that EncodeProject writes and the page names that DecodeProjectPages finds
 * behind the fixed part.
 */
#include "pagefiles/project_file.h"

#include <gmock/gmock.h>

#include "tests/support/sandbox.h"

namespace pagefiles {
namespace {

using test::Hex;

TEST(ProjectFile, IsWrittenFieldByField) {
  // The two texts given are filled up with empty ones to twelve, and the page's name is written as
  // both texts of its entry.
  EXPECT_EQ(EncodeProject({false, true, {"", "ABC"}, {{"N", "M"}}, {"a.W01"}}),
            Hex("'Corvane KALVERx for Windows Project File' 0D0A1A00"
                "0500 0000 6400 0400 0100 0100 C800 0000 0000 0100 0100 0100 0100 0100 0100"
                "0000 0000 0000 0100 0000 0100 0000 00000000 FFFFFF00 1F1F1F00 00FF0000 FF000000"
                "1900 0000 0000 0100 0000 0000"
                "0100 0000 0300 'ABC' 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000"
                "0100 'N' 0100 'M' 0100 0500 'a.W01' 0500 'a.W01' 0000 0000 0000"));
}

TEST(ProjectFile, PagesAreTheFirstTextOfEachEntryAndACutListIsDamaged) {
  // The 22 zero bytes are eleven empty texts, twelve with 'F1'. The last entry's empty second text
  // ends the bytes, so every shorter prefix lacks something.
  const std::string bytes = std::string(120, 'x') + Hex("0100 0200 'F1'") + std::string(22, '\0') +
                            Hex("0100 'N' 0000 0200 0100 'a' 0500 'title' 0100 'b' 0000");
  EXPECT_THAT(DecodeProjectPages(bytes).value(), testing::ElementsAre("a", "b"));
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(DecodeProjectPages(bytes.substr(0, size))) << size;
  }
}

}  // namespace
}  // namespace pagefiles
