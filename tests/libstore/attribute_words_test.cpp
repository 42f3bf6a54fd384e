/*
 * Checks the translation between the words of library source and the stored codes, in both
 * directions and for words that mean nothing.
 */
#include "libstore/attribute_words.h"

#include <gtest/gtest.h>

namespace libstore {
namespace {

TEST(AttributeWords, ColoursGoBothWays) {
  // Red is the lowest byte, so yellow is 0x00FFFF. Hex takes up to eight digits; none, or nine,
  // give white like an unknown word.
  const std::pair<const char*, Color> words[] = {
      {"YelLow", 0x00FFFF},  {"YELLOWS", 0xFFFFFF},     {"0x00ff00", 0x00FF00},
      {"0x", 0xFFFFFF},      {"0x123456789", 0xFFFFFF}, {"0XFF000001", 0xFF000001},
      {"chartruese", 0xFF7F}};
  for (const auto& [word, color] : words) EXPECT_EQ(ColorFromName(word), color) << word;
  EXPECT_EQ(ColorName(0xFFFF00), "CYAN");
  EXPECT_EQ(ColorName(0x000A0B), "0xA0B");
}

TEST(AttributeWords, UnknownWordsAndCodesHaveTheirDefaults) {
  EXPECT_EQ(GraphicItemKindFromName("bitmap"), GraphicItemKind{15});
  EXPECT_EQ(GraphicItemKindFromName("LINES"), GraphicItemKind::None);
  EXPECT_EQ(StyleFromName("bold"), 15);
  EXPECT_EQ(StyleFromName("DASH_DOT"), 3);
  // Zero stands in for an unknown style, whereas codes without a name give a default text.
  EXPECT_EQ(StyleFromName("wavy"), 0);
  EXPECT_EQ(JustificationFromText("centre"), TextJustification{2});
  EXPECT_EQ(JustificationFromText(""), TextJustification{0});
  EXPECT_EQ(JustificationLetter(TextJustification{7}), "L");
  EXPECT_EQ(LineStyleName(15), "");
  EXPECT_EQ(TextStyleName(1), "ITALIC");
  EXPECT_EQ(TextWeightName(1), "NORMAL");
}

}  // namespace
}  // namespace libstore
