#include "platform/system/text.h"

#include <gmock/gmock.h>

#include "platform/system/bytes.h"
#include "platform/system/format.h"
#include "tests/support/sandbox.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Bytes, AreLittleEndianAndNeverWrap) {
  ByteWriter out;
  out.I16(-2).U32(0x01020304).Text("ab", 4).F64(1);
  EXPECT_EQ(out.Data(), test::Hex("FEFF 04030201 'ab' 0000 000000000000F03F"));
  EXPECT_TRUE(out.Ok());
  EXPECT_FALSE(ByteWriter().I16(32768).Ok());
  EXPECT_FALSE(ByteWriter().U8(-1).Ok());
  EXPECT_FALSE(ByteWriter().Text("abcd", 4).Ok());
}

TEST(Bytes, AReaderThatRunsOutStaysFailed) {
  ByteReader in("\xFE\xFF\x05");
  EXPECT_EQ(in.I16(), -2);
  EXPECT_EQ(in.I16(), 0);
  in.Seek(0);
  EXPECT_EQ(in.U8(), 0);
  EXPECT_FALSE(in.Ok());

  const std::string three_of_two = test::Hex("0300 0000 0000 00");
  ByteReader counted(three_of_two);
  EXPECT_EQ(counted.Count(2), 0u);
  EXPECT_FALSE(counted.Ok());
}

TEST(Text, LinesEndEitherWayAndTheLastNeedsNoEnd) {
  LineReader reader("a\r\n\nb\rc\nd");
  std::vector<std::string_view> lines;
  while (const auto line = reader.Next()) lines.push_back(*line);
  EXPECT_THAT(lines, ElementsAre("a", "", "b\rc", "d"));
}

TEST(Text, CaseIsAsciiOnlyAndOrderIsOfUnsignedCapitals) {
  EXPECT_EQ(ToUpper("az\xE4"), "AZ\xE4");
  EXPECT_LT(CompareNoCase("z", "_"), 0);
  EXPECT_LT(CompareNoCase("z", "\xE4"), 0);
  EXPECT_LT(CompareNoCase("ab", "ABC"), 0);
}

TEST(Text, NumbersNeverOverflow) {
  EXPECT_EQ(LeadingNumber(" \t-12x"), -12);
  EXPECT_EQ(LeadingNumber("+fF", 16), 255);
  EXPECT_EQ(LeadingNumber("- 1"), std::nullopt);
  EXPECT_FALSE(Fits32(LeadingNumber("18446744073709551617").value()));

  // Taken, a number leaves what follows its last digit, however many digits it has.
  std::string_view text = " -12,x";
  EXPECT_EQ(TakeNumber(text), -12);
  EXPECT_EQ(text, ",x");
  EXPECT_EQ(TakeNumber(text), std::nullopt);
  EXPECT_EQ(text, ",x");
  text = "18446744073709551617 ";
  EXPECT_FALSE(Fits32(TakeNumber(text).value()));
  EXPECT_EQ(text, " ");
}

TEST(Format, PadsAndCutsAsPrintfDoes) {
  EXPECT_EQ(Format("%s.W%02d|%-4s|%4ld|%04d|%c%%", std::string("a"), 7, "b", -5, -5, 'c'),
            "a.W07|b   |  -5|-005|c%");
  EXPECT_EQ(Format("%-*.*s|%02x|%X|%f|%.1f", 3, 2, "xyz", 60, 0xABCu, 1.5, 2.0),
            "xy |3c|ABC|1.500000|2.0");
}

}  // namespace
}  // namespace platform
