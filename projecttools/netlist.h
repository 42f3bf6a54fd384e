// The project netlist (.npl) that the host writes: a block for each placed part section, then a
// block for each net. Every text here is a view into the file's text, which the caller keeps.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/system/text.h"

namespace projecttools {

// Begins the type of a label or a connector symbol, which is no real part.
inline constexpr std::string_view kSymbolMark = "^^";
inline constexpr size_t kDescriptionCount = 8;
inline constexpr size_t kParameterCount = 8;

struct PartPin {
  std::string_view name;
  std::string_view type;
  std::string_view net;  // empty when the pin is not connected
};

struct PartBlock {
  std::string_view opening_line;
  std::string_view type_line;
  std::string_view type;  // the first word of its line, with any symbol mark
  int64_t instance = 0;
  std::string_view designator;  // may end in a gate letter
  int64_t page = 0;
  std::array<std::string_view, kDescriptionCount> descriptions;
  std::array<std::string_view, kParameterCount> parameters;
  std::vector<PartPin> pins;
};

struct NetPin {
  int64_t instance = 0;
  std::string_view designator;
  std::string_view type;
  std::string_view name;
  int64_t page = 0;
};

struct NetBlock {
  std::string_view name;
  std::vector<NetPin> pins;
};

// How the fields of a pin line are read.
enum class EmptyFields {
  // By the host's field syntax: a run of commas parts two fields, so that the later fields move
  // forward over an empty one, and a number field that holds no number ends the line, leaving the
  // later fields unset. A line that then lacks its final number is taken to have lost the field
  // before it, so a net pin without a type has its name as its type, and no name.
  kCloseUp,
  // Each comma ends a field, and a number field gives the number it begins with, or 0.
  kKeepPlace,
};

// How the brackets that open and close the blocks are told from other text.
enum class Brackets {
  // Lines, by their first character. The descriptions and parameters, being counted, may hold
  // anything.
  kBeginLine,
  // Lines, as the whole line. Of a part only the lines up to its reference are read, and its
  // reference line as fields that are not empty, whatever they hold. Other brackets have the
  // reference line read by the field syntax.
  kWholeLine,
  // A block opens with the next word, which ends the parts when it is "(", so that white space
  // between blocks is nothing. The closing lines are told by their first character.
  kFirstWord,
};

// Reads from the front. A block that the end of the file cuts off ends there. A copy of a reader
// goes on from the same place.
class NetlistReader {
 public:
  explicit NetlistReader(std::string_view text, EmptyFields empty_fields = EmptyFields::kCloseUp,
                         Brackets brackets = Brackets::kBeginLine);

  // Each gives a block that is good until the next call, or null at the end of its section.
  const PartBlock* NextPart();
  // Passes over any parts that are left.
  const NetBlock* NextNet();

 private:
  std::string_view NextLine() { return lines_.Next().value_or(""); }
  // Instance, designator and page; what the field syntax leaves unset is 0 or empty.
  void ReadReferenceLine(std::string_view line);
  // None at the end of the file, and after reading the line of `bracket`.
  std::optional<std::string_view> NextLineBefore(char bracket);
  // The line or word that opens a block: none at the end of the file, and for `bracket`.
  std::optional<std::string_view> NextOpening(char bracket);

  platform::LineReader lines_;
  EmptyFields empty_fields_;
  Brackets brackets_;
  bool in_parts_ = true;
  PartBlock part_;
  NetBlock net_;
};

std::string_view WithoutSymbolMark(std::string_view type);

struct Section {
  std::string_view base;
  std::optional<char> gate;  // a capital
};

// U1b is the gate B of U1; R5 has no gate.
Section SplitGateLetter(std::string_view designator);

}  // namespace projecttools
