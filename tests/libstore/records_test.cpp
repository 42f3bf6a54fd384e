/*
 * Pins the stored form of library records against bytes written out by hand. ExpectStoredAs takes
 * a record through encoding, decoding and delimiting and then cuts its bytes short;
 * ExpectDelimitedAs adds that the end is found when more data follows. The records begin with a
 * length, a text area that opens with an empty text, and 16-bit offsets into that area, low byte
 * first. The last two tests turn to what the encoder and the decoder must refuse.
 */
#include "libstore/records.h"

#include <gtest/gtest.h>

#include "tests/support/sandbox.h"

namespace libstore {
namespace {

using test::Hex;
using enum GraphicItemKind;

std::string Zeros(size_t count) { return std::string(count, '\0'); }

template <LibraryRecord Record>
void ExpectStoredAs(const Record& record, const std::string& bytes) {
  EXPECT_EQ(EncodeRecord(record), bytes);
  EXPECT_EQ(DecodeRecord<Record>(bytes), record);
  EXPECT_EQ(DelimitRecord(Record::kKind, bytes).value().name, record.name);
  // Every proper prefix must be refused, the empty one included, so a decoder that makes up
  // missing bytes fails here.
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(DecodeRecord<Record>(bytes.substr(0, size))) << "cut to " << size;
  }
}

// For a record without items, whose counts say exactly where it ends.
template <LibraryRecord Record>
void ExpectDelimitedAs(const Record& record, const std::string& bytes) {
  ExpectStoredAs(record, bytes);
  EXPECT_EQ(DelimitRecord(Record::kKind, bytes + "more").value().bytes, bytes);
  EXPECT_FALSE(DelimitRecord(Record::kKind, bytes.substr(0, bytes.size() - 1)));
}

TEST(Records, EachItemHasItsTail) {
  const auto head = [](GraphicItemKind kind) {
    return GraphicItemHead{kind, 0x0A0B0C, 1, 2, {3, -4}};
  };
  // The head's own point is the first vertex, so two further points give a polygon the count 3.
  // Seven places for x and seven for y follow even when two are used, which makes 30 bytes with
  // the count.
  const std::pair<GraphicItem, std::string> cases[] = {
      {{head(POINT)}, ""},
      {{head(LINE), PointsTail{{{5, 6}}}}, Hex("0500 0600")},
      {{head(FILLED_TRIANGLE), PointsTail{{{5, 6}, {7, 8}}}}, Hex("0500 0600 0700 0800")},
      {{head(POLYGON), PointsTail{{{5, 6}, {7, 8}}}},
       Hex("0300 0500 0700") + Zeros(10) + Hex("0600 0800") + Zeros(10)},
      {{head(FILLED_CIRCLE), CircleTail{9}}, Hex("0900")},
      {{head(ARC), ArcTail{9, 10, 11}}, Hex("0900 0A00 0B00")},
      {{head(TEXT), TextTail{9, 10, TextJustification::Pivot, 15, "Hi"}},
       Hex("0900 0A00 0400 0F00 'Hi'") + Zeros(30)},
      {{head(SYMBOL), SymbolTail{"S", 90, -1024}}, "S" + Zeros(31) + Hex("5A00 00FCFFFF")},
      {{head(BITMAP), BitmapTail{2, 3, 4, "abc"}}, Hex("0200 0300 0400 'abc'")},
  };
  for (const auto& [item, tail] : cases) {
    // The text area has 3 bytes, the empty text and then 'A' with its end, so the name's offset is
    // 1.
    ExpectStoredAs(SymbolRecord{"A", {item}}, Hex("0300 00 'A' 00 0100 0100") +
                                                  char(item.head.kind) +
                                                  Hex("00 0C0B0A00 0100 0200 0300 FCFF") + tail);
  }
}

TEST(Records, TemplateWithAPin) {
  const TextAttribute text{{1, 2}, 3, 4, TextJustification::Center, 0xFF, 1, 15};
  const std::string text_bytes = Hex("0100 0200 0300 0400 0200 FF000000 01 0F");
  // The second "T" is stored again at offset 3 instead of sharing offset 1, so the area takes 1 +
  // 4 * 2 = 9 bytes.
  TemplateRecord record{"T", "", "T", {5, 6}, {7, 8}, text};
  record.params[7] = text;
  record.pins = {{true, 'I', '?', {9, 10}, "1", "A", {}, text}};
  ExpectDelimitedAs(record, Hex("0900 00 'T' 00 'T' 00 '1' 00 'A' 00 0100 0000 0300") +
                                Hex("0500 0600 0700 0800") + text_bytes + Zeros(9 * 16) +
                                text_bytes + Hex("0100 0000 01 'I?' 0900 0A00 0500 0700") +
                                Zeros(16) + text_bytes);
}

TEST(Records, PartsAndLabels) {
  PartTexts part{"N", "", "P", "IC"};
  part.descriptors[7] = "D";
  const std::string texts = Hex("00 'N' 00 'P' 00 'D' 00 'T' 00 'a' 00");
  // The prefix stands in the record itself, in 4 bytes. Of the 18 offsets after it only the last,
  // descriptors[7], is set, hence 34 zero bytes before the 5.
  const std::string start =
      Hex("0B00") + texts + Hex("0100 0000 0300 'IC' 0000") + Zeros(34) + Hex("0500");
  ExpectDelimitedAs(ComponentRecord{part, "T", "a"}, start + Hex("0700 0900 0000"));
  ExpectDelimitedAs(MultipleRecord{part, 1000, {{}, {"T", "", {{"", 1, "a"}}}}},
                    start + Hex("0200 E803 0000 0000 0000 0700 0000 0100 0000 01 0900"));
  ExpectDelimitedAs(ConnectorRecord{part, "T", {{"a", 'G', ""}}},
                    start + Hex("0700 0100 0900 'G' 0000"));
  ExpectDelimitedAs(LabelRecord{"L?"}, Hex("0400 00 'L?' 00 0100 0000 0000"));
  // A text that starts with '?' is stored as the empty one. It would not decode to an equal
  // record, so only the encoding is compared.
  EXPECT_EQ(EncodeRecord(LabelRecord{"?L"}), Hex("0100 00 0000 0000 0000"));
}

TEST(Records, WhatDoesNotFitIsRefused) {
  // The leading empty text and the closing zero bring 4094 characters to 4096 bytes, the most the
  // area may hold.
  EXPECT_TRUE(EncodeRecord(LabelRecord{std::string(4094, 'x')}));
  EXPECT_FALSE(EncodeRecord(LabelRecord{std::string(4095, 'x')}));
  EXPECT_FALSE(EncodeRecord(ComponentRecord{{.prefix = "ABCD"}}));
  // Counts are signed 16-bit numbers, so 32767 is the highest.
  EXPECT_FALSE(EncodeRecord(SymbolRecord{"A", std::vector<GraphicItem>(32768)}));
  // Eight points and the head's make nine vertices, and 32 characters leave no room for an end in
  // the 32-byte field. Bitmap rows fill whole bytes: 8 rows of 3 bits need 8 bytes, not the 3 that
  // 24 bits would fit in.
  for (const GraphicItem& item :
       {GraphicItem{{POLYGON}, PointsTail{std::vector<Point>(8)}},
        GraphicItem{{TEXT}, TextTail{.text = std::string(32, 'x')}},
        GraphicItem{{BITMAP}, BitmapTail{3, 8, 1, "abc"}}, GraphicItem{{LINE}, CircleTail{}}}) {
    EXPECT_FALSE(EncodeRecord(SymbolRecord{"A", {item}}));
  }
}

TEST(Records, DamageIsNoticed) {
  // A valid start that announces one item. The cases append enough bytes that the bad value, not a
  // short record, has to be the reason for the refusal.
  const std::string one_item = Hex("0100 00 0000 0100");
  for (const std::string& bytes : {
           Hex("0100 00 0500 0000"),                                    // text outside the area
           Hex("0200 00 'A' 0100 0000"),                                // text without its end
           Hex("0100 00 0000 FFFF"),                                    // negative count
           one_item + Hex("0E00") + Zeros(60),                          // unknown kind
           one_item + Hex("0500") + Zeros(12) + "\x09" + Zeros(29),     // nine vertices
           one_item + Hex("0F00") + Zeros(12) + Hex("0800 0100 0000"),  // no bits per pixel
       }) {
    EXPECT_FALSE(DecodeRecord<SymbolRecord>(bytes)) << testing::PrintToString(bytes);
  }
}

}  // namespace
}  // namespace libstore
