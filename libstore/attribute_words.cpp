#include "libstore/attribute_words.h"

#include <algorithm>
#include <charconv>

#include "platform/system/format.h"
#include "platform/system/text.h"

namespace libstore {
namespace {

template <typename Code>
struct Word {
  std::string_view word;
  Code code;
};

using enum GraphicItemKind;

constexpr Word<GraphicItemKind> kItemKeywords[] = {
    {"LINE", LINE},           {"ARC", ARC},
    {"CIRCLE", CIRCLE},       {"TEXT", TEXT},
    {"POLYGON", POLYGON},     {"FILLED_POLYGON", FILLED_POLYGON},
    {"SYMBOL", SYMBOL},       {"FILLED_CIRCLE", FILLED_CIRCLE},
    {"TRIANGLE", TRIANGLE},   {"FILLED_TRIANGLE", FILLED_TRIANGLE},
    {"RECTANGLE", RECTANGLE}, {"FILLED_RECTANGLE", FILLED_RECTANGLE},
    {"POINT", POINT},         {"BITMAP", BITMAP},
};

constexpr Word<int16_t> kLineStyleWords[] = {
    {"SOLID", SOLID},
    {"DASH", DASH},
    {"DOT", DOT},
    {"DASH_DOT", DASH_DOT},
    {"DASH_DOT_DOT", DASH_DOT_DOT},
};

constexpr Word<int16_t> kTextStyleWords[] = {
    {"NORMAL", kUpright},
    {"ITALIC", kItalic},
    {"BOLD", kBold},
};

constexpr Word<TextJustification> kJustificationLetters[] = {
    {"L", TextJustification::Left},   {"R", TextJustification::Right},
    {"C", TextJustification::Center}, {"M", TextJustification::Middle},
    {"P", TextJustification::Pivot},
};

constexpr Color kWhite = 0xFFFFFF;

constexpr Word<Color> ColorNameTable[] = {
    {"YELLOW", 0x00FFFF},     {"GREEN", 0x00FF00},     {"BLACK", 0x000000},
    {"DK_GRAY", 0x0F0F0F},    {"GRAY", 0x1F1F1F},      {"LT_GRAY", 0x3F3F3F},
    {"RED", 0x0000FF},        {"PINK", 0xCBC0FF},      {"LT_PINK", 0xC1B6FF},
    {"VIOLET", 0xEE82EE},     {"ORCHID", 0xD670DA},    {"CHARTRUESE", 0x00FF7F},
    {"LIME_GREEN", 0x32CD32}, {"YEL_GREEN", 0x32CD9A}, {"OLIVE", 0x238E6B},
    {"BLUE", 0xFF0000},       {"NAVY_BLUE", 0x7F0000}, {"LT_BLUE", 0xE6D8AD},
    {"SKY_BLUE", 0xEBCE87},   {"WHITE", kWhite},       {"GOLD", 0x00D7FF},
    {"TAN", 0x8CB4D2},        {"BROWN", 0x2C2CA5},     {"SIENNA", 0x2D52A0},
    {"ORANGE", 0x00A5FF},     {"TOMATO", 0x4763FF},    {"CYAN", 0xFFFF00},
    {"MAGENTA", 0xFF00FF},
};

template <typename Code, size_t N>
Code CodeOf(const Word<Code> (&table)[N], std::string_view word, Code otherwise) {
  for (const auto& entry : table) {
    if (platform::EqualsNoCase(entry.word, word)) return entry.code;
  }
  return otherwise;
}

template <typename Code, size_t N>
std::string_view WordOf(const Word<Code> (&table)[N], auto code, std::string_view otherwise) {
  const auto* entry = std::ranges::find(table, code, &Word<Code>::code);
  return entry != std::end(table) ? entry->word : otherwise;
}

}  // namespace

GraphicItemKind GraphicItemKindFromName(std::string_view word) {
  return CodeOf(kItemKeywords, word, None);
}

int16_t StyleFromName(std::string_view word) {
  return CodeOf(kLineStyleWords, word, CodeOf(kTextStyleWords, word, int16_t{0}));
}

TextJustification JustificationFromText(std::string_view word) {
  return CodeOf(kJustificationLetters, word.substr(0, 1), TextJustification::Left);
}

Color ColorFromName(std::string_view word) {
  if (!platform::StartsWithNoCase(word, "0X")) return CodeOf(ColorNameTable, word, kWhite);
  Color color = kWhite;
  std::from_chars(word.data() + 2, word.data() + word.size(), color, 16);
  return color;
}

std::string_view LineStyleName(int code) { return WordOf(kLineStyleWords, code, ""); }

std::string_view TextStyleName(int code) { return WordOf(kTextStyleWords, code, "NORMAL"); }

std::string_view TextWeightName(int code) { return code == kBold ? "BOLD" : "NORMAL"; }

std::string_view JustificationLetter(TextJustification justification) {
  return WordOf(kJustificationLetters, justification, "L");
}

std::string ColorName(Color color) {
  const std::string_view name = WordOf(ColorNameTable, color, "");
  return name.empty() ? platform::Format("0x%X", color) : std::string(name);
}

}  // namespace libstore
