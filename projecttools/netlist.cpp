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

// Splits a line by commas, taking a run of them as one separator with `EmptyFields::kCloseUp`.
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

// The host's field syntax, read from the front: each field after the first follows a run of
// commas. A text runs up to the next comma; a number is the decimal that the field begins with,
// and where there is none, or something other than commas follows it, the scan ends. So does the
// end of the line. The fields after the end stay unset.
class FieldScan {
 public:
  explicit FieldScan(std::string_view line) : rest_(line) {}

  std::optional<std::string_view> Text() {
    if (!BeginField()) return std::nullopt;
    const std::string_view text = rest_.substr(0, rest_.find(','));
    rest_.remove_prefix(text.size());
    return Taken(text.empty() ? std::nullopt : std::optional(text));
  }

  std::optional<int64_t> Number() {
    if (!BeginField()) return std::nullopt;
    return Taken(platform::TakeNumber(rest_));
  }

 private:
  // Passes over the commas before a field. Only the first field may have none; so after a number
  // anything but a comma ends the scan.
  bool BeginField() {
    const size_t commas = std::min(rest_.find_first_not_of(','), rest_.size());
    ended_ |= commas == 0 && begun_;
    rest_.remove_prefix(commas);
    begun_ = true;
    return !ended_;
  }

  template <typename T>
  std::optional<T> Taken(std::optional<T> field) {
    ended_ |= !field;
    return field;
  }

  std::string_view rest_;
  bool begun_ = false;
  bool ended_ = false;
};

PartPin ParsePartPin(std::string_view line, EmptyFields empty_fields) {
  if (empty_fields == EmptyFields::kKeepPlace) {
    const auto [name, type, net, number] = SplitFields<4>(line, empty_fields);
    return {name, type, net};
  }
  FieldScan scan(line);
  PartPin pin{scan.Text().value_or(""), scan.Text().value_or(""), scan.Text().value_or("")};
  if (!scan.Number()) pin.net = {};
  return pin;
}

NetPin ParseNetPin(std::string_view line, EmptyFields empty_fields) {
  if (empty_fields == EmptyFields::kKeepPlace) {
    const auto [instance, designator, type, name, page] = SplitFields<5>(line, empty_fields);
    return {Number(instance), designator, type, name, Number(page)};
  }
  FieldScan scan(line);
  NetPin pin{scan.Number().value_or(0), scan.Text().value_or(""), scan.Text().value_or(""),
             scan.Text().value_or("")};
  const auto page = scan.Number();
  pin.page = page ? *page : Number(std::exchange(pin.name, {}));
  return pin;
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
  ReadReferenceLine(NextLine());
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

void NetlistReader::ReadReferenceLine(std::string_view line) {
  if (brackets_ == Brackets::kWholeLine) {
    // Read as fields that are not empty, whatever they hold.
    const auto [instance, designator, page] = SplitFields<3>(line, EmptyFields::kCloseUp);
    part_.instance = Number(instance);
    part_.designator = designator;
    part_.page = Number(page);
    return;
  }
  FieldScan scan(line);
  part_.instance = scan.Number().value_or(0);
  part_.designator = scan.Text().value_or("");
  part_.page = scan.Number().value_or(0);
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
