// A page of an older design (.P01 to .P99), decoded.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "converter/conversion.h"
#include "converter/legacy/fields.h"
#include "converter/legacy/geometry.h"

namespace converter {

// What an instance turns into. The page does not say: the parts are classified after reading.
enum class PartRole { Component, Symbol, Arc, Dot, Nothing };

struct PartInstance {
  static constexpr int kValueCount = 4;

  LegacyPoint position;
  std::string text;  // as in "7400,U1,value\2B"
  PartRole role = PartRole::Component;

  std::string_view Name() const { return Field(text, 0); }
  std::string_view Designator() const { return Field(text, 1); }
  std::string_view Value(int index) const { return Field(text, 2 + index); }
  char OrientationDigit() const;
  char SectionLetter() const;

  // The older product's own parts.
  bool IsArc() const { return text.starts_with(".C"); }
  bool IsDot() const { return text == "DOT"; }
  bool IsGround() const { return text == "GND" || text == "GNDA" || text == "GNDC"; }
  bool IsLabelSwap() const { return Name() == "LBLSWAP"; }
};

struct WirePiece {
  LegacyPoint from;
  LegacyPoint to;
  bool vertical;

  bool IsStraight() const { return vertical ? from.x == to.x : from.y == to.y; }
};

// A net's name at the end of a wire.
struct Generator {
  LegacyPoint position;
  LegacyPoint text_offset;
  std::string text;
};

struct PageText {
  enum Size : uint8_t { kNormal, kLarge, kSmall };
  LegacyPoint position;
  bool vertical;
  Size size;  // may be none of those named
  std::string text;
};

using LegacyPageRecord = std::variant<PartInstance, WirePiece, Generator, LegacyLine, PageText>;

struct LegacyPage {
  int width = 0;  // in mils
  int height = 0;
  std::vector<LegacyPageRecord> records;

  // None when the bytes are no valid page.
  static std::optional<LegacyPage> Decode(std::string_view bytes);

  // The records of one type, in the page's order.
  template <typename Record>
  std::vector<const Record*> All() const {
    std::vector<const Record*> all;
    for (const LegacyPageRecord& record : records) {
      if (const auto* found = std::get_if<Record>(&record)) all.push_back(found);
    }
    return all;
  }
};

std::string LegacyPagePath(std::string_view stem, int number);
// False too for a number beyond the last that a design can have.
bool HasLegacyPage(std::string_view stem, int number);

// Fails the conversion when it gives none.
std::optional<LegacyPage> ReadLegacyPage(std::string_view path, Conversion& conversion);

}  // namespace converter
