#include "projecttools/netlist.h"

#include <algorithm>
#include <utility>

namespace projecttools {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

// Drops what follows the last line that holds more than blanks: lines of blanks, empty ones, and
// the end-of-file mark of DOS, which editors leave after the last block.
std::string_view WithoutTrailingLines(std::string_view text) {
  constexpr std::string_view kLineEnds = "\r\n\x1A";
  const size_t kept = platform::TrimRight(text, " \t\r\n\x1A").size();
  if (kept == 0) return {};
  return text.substr(0, std::min(text.find_first_of(kLineEnds, kept), text.size()));
}

template <size_t count>
std::array<std::string_view, count> SplitFields(std::string_view line, EmptyFields empty_fields) {
  std::array<std::string_view, count> fields;
  for (size_t i = 0; i < count && !line.empty();) {
    fields[i] = line.substr(0, line.find(','));
    line.remove_prefix(std::min(fields[i].size() + 1, line.size()));
    if (!fields[i].empty() || empty_fields == EmptyFields::kKeepPlace) ++i;
  }
  return fields;
}

int64_t Number(std::string_view field) { return platform::LeadingNumber(field).value_or(0); }

PartPin ParsePartPin(std::string_view line, EmptyFields empty_fields) {
  auto [name, type, net, number] = SplitFields<4>(line, empty_fields);
  if (empty_fields == EmptyFields::kCloseUp && number.empty()) net = {};
  return {name, type, net};
}

NetPin ParseNetPin(std::string_view line, EmptyFields empty_fields) {
  auto [instance, designator, type, name, page] = SplitFields<5>(line, empty_fields);
  if (empty_fields == EmptyFields::kCloseUp && page.empty()) std::swap(name, page);
  return {Number(instance), designator, type, name, Number(page)};
}

}  // namespace

NetlistReader::NetlistReader(std::string_view text, EmptyFields empty_fields, Brackets brackets)
    : lines_(WithoutTrailingLines(text)), empty_fields_(empty_fields), brackets_(brackets) {}

const PartBlock* NetlistReader::NextPart() {
  const auto opening_line = in_parts_ ? NextOpening('(') : std::nullopt;
  in_parts_ = opening_line && !lines_.Rest().empty();
  if (!in_parts_) return nullptr;

  part_.opening_line = *opening_line;
  std::string_view words = part_.type_line = NextLine();
  part_.type = platform::TakeWord(words);
  const auto [instance, designator, page] = SplitFields<3>(NextLine(), EmptyFields::kCloseUp);
  part_.instance = Number(instance);
  part_.designator = designator;
  part_.page = Number(page);

  if (brackets_ == Brackets::kWholeLine) {
    while (NextLineBefore(']')) continue;
    return &part_;
  }
  NextLine();  // of use to the host alone
  for (std::string_view& description : part_.descriptions) description = NextLine();
  for (std::string_view& parameter : part_.parameters) parameter = NextLine();
  part_.pins.clear();
  while (const auto line = NextLineBefore(']')) {
    part_.pins.push_back(ParsePartPin(*line, empty_fields_));
  }
  return &part_;
}

const NetBlock* NetlistReader::NextNet() {
  while (in_parts_) NextPart();
  const auto header = lines_.Next();
  if (!header) return nullptr;
  net_.name = header->substr(0, header->find(','));
  net_.pins.clear();
  while (const auto line = NextLineBefore(')')) {
    net_.pins.push_back(ParseNetPin(*line, empty_fields_));
  }
  NextOpening('(');  // of the next net, as the one that ended the parts opened the first
  return &net_;
}

std::optional<std::string_view> NetlistReader::NextOpening(char bracket) {
  if (brackets_ != Brackets::kFirstWord) return NextLineBefore(bracket);
  std::string_view rest = lines_.Rest();
  const std::string_view word = platform::TakeWord(rest, kWhiteSpace);
  // What follows the word is read from its first line that is not blank.
  lines_ = platform::LineReader(platform::TrimLeft(rest, kWhiteSpace));
  if (word.empty() || word == std::string_view(&bracket, 1)) return std::nullopt;
  return word;
}

std::optional<std::string_view> NetlistReader::NextLineBefore(char bracket) {
  const auto line = lines_.Next();
  const bool is_bracket = line && line->starts_with(bracket) &&
                          (brackets_ != Brackets::kWholeLine || line->size() == 1);
  return is_bracket ? std::nullopt : line;
}

std::string_view WithoutSymbolMark(std::string_view type) {
  return type.substr(type.starts_with(kSymbolMark) ? kSymbolMark.size() : 0);
}

Section SplitGateLetter(std::string_view designator) {
  if (designator.empty() || !platform::IsLetter(designator.back())) return {designator};
  return {designator.substr(0, designator.size() - 1), platform::ToUpper(designator.back())};
}

}  // namespace projecttools
