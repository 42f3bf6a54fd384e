/*
 * Parses the format line into the fields and options that lay out the bill. The options are
 * searched for first; then each opening parenthesis is visited, those of option letters are passed
 * over, and the rest must be fields. Fields follow one another without gaps from column 0, so
 * their order in the line fixes their positions. The first item that doesn't parse ends the work,
 * and its text goes into the error.
 */
#include "projecttools/bom/bom_format.h"

#include <algorithm>

#include "platform/system/bytes.h"
#include "platform/system/format.h"
#include "platform/system/text.h"
#include "projecttools/netlist.h"

namespace projecttools {
namespace {

using enum BomFieldKind;
using platform::Contains;

constexpr size_t kNone = std::string_view::npos;
constexpr int kHeaderLines = 10;
constexpr std::string_view kOptionLetters = "CHL";

constexpr std::pair<char, BomFieldKind> kFieldLetters[] = {
    {'N', ItemNumber}, {'Q', Quantity}, {'R', RefDes}, {'S', Spaces}, {'T', PartType},
};

// An item is known by its opening parenthesis, whatever separates it from its neighbours.
class FormatItem {
 public:
  FormatItem(std::string_view line, size_t parenthesis)
      : before_(line.substr(0, parenthesis)), after_(line.substr(parenthesis + 1)) {}

  // The character `distance` places before the parenthesis.
  char Letter(size_t distance = 1) const {
    // Before the start of the line this gives zero, which matches no field letter.
    return distance <= before_.size() ? before_[before_.size() - distance] : '\0';
  }
  std::string_view Argument() const { return after_.substr(0, after_.find_first_of("),")); }

  platform::Message Refusal() const {
    const std::string_view name = before_.substr(before_.find_last_of("=,) ") + 1);
    // Added only where the line has it, so that the message repeats the item as it stands.
    const std::string_view closing = after_.substr(Argument().size()).starts_with(')') ? ")" : "";
    return {platform::Format("ERROR - Invalid Item in the BOM Format:\n %s(%s%s", name, Argument(),
                             closing)};
  }

 private:
  std::string_view before_;
  std::string_view after_;
};

// A column or a count of columns. The bound keeps a slip of the finger from filling the memory.
std::optional<size_t> ParseSize(std::string_view text) {
  // A text without a number becomes 0 and is refused like any other size below 1.
  const int64_t size = platform::LeadingNumber(text).value_or(0);
  if (size < 1 || !platform::Fits16(size)) return std::nullopt;
  return size;
}

// D2(-60) gives description 2, 60 columns wide and left-justified; without the minus it would be
// right-justified.
std::optional<BomField> ParseField(const FormatItem& item, size_t start) {
  const bool left = item.Argument().starts_with('-');
  const auto width = ParseSize(item.Argument().substr(left ? 1 : 0));
  if (!width) return std::nullopt;
  if (item.Letter(2) == 'D') {
    const int number = item.Letter() - '0';
    // A character that is no digit also lands outside 1 to 8 and is refused here.
    if (number < 1 || number > int{kDescriptionCount}) return std::nullopt;
    return BomField{Description, number, {start, *width}, left};
  }
  for (const auto& [letter, kind] : kFieldLetters) {
    if (letter == item.Letter()) return BomField{kind, 0, {start, *width}, left};
  }
  return std::nullopt;
}

std::optional<Columns> ParseColumns(std::string_view range) {
  const size_t dash = range.find('-');
  if (dash == kNone) return std::nullopt;
  const auto first = ParseSize(range.substr(0, dash));
  const auto last = ParseSize(range.substr(dash + 1));
  if (!first || !last || *last < *first) return std::nullopt;
  // The range includes both ends and counts from 1: 19-94 becomes start 18 and width 76.
  return Columns{*first - 1, *last - *first + 1};
}

// Finds ",,H(" and ",H()".
bool HasHeaderOption(std::string_view line) {
  for (; line.size() >= 4; line.remove_prefix(1)) {
    if (line[0] == ',' && Contains(",H", line.substr(1, 1)) && Contains("H(", line.substr(2, 1)) &&
        Contains("()", line.substr(3, 1))) {
      return true;
    }
  }
  return false;
}

// `opening` is the comma, the letter and the parenthesis.
std::optional<FormatItem> FindOption(std::string_view line, std::string_view opening) {
  const size_t place = line.find(opening);
  if (place == kNone) return std::nullopt;
  // The item is anchored at the parenthesis, the last character of `opening`.
  return FormatItem(line, place + opening.size() - 1);
}

}  // namespace

platform::Result<BomFormat, platform::Message> ParseBomFormat(std::string_view line) {
  BomFormat format{.has_headers = HasHeaderOption(line)};
  if (const auto option = FindOption(line, ",C(")) {
    format.compare_columns = ParseColumns(option->Argument());
    if (!format.compare_columns) return option->Refusal();
  }
  if (const auto option = FindOption(line, ",L(")) {
    const auto lines = platform::LeadingNumber(option->Argument());
    if (!lines) return option->Refusal();
    // The header's lines come out of the given page length: L(60) leaves 50 with headers and 60
    // without.
    format.lines_per_page = *lines - (format.has_headers ? kHeaderLines : 0);
  }
  for (size_t place = line.find('('); place != kNone; place = line.find('(', place + 1)) {
    const FormatItem item(line, place);
    if (kOptionLetters.find(item.Letter()) != kNone) continue;
    // After N(8),Q(8) the next field starts at column 16.
    const size_t start = format.fields.empty() ? 0 : format.fields.back().columns.End();
    const auto field = ParseField(item, start);
    if (!field) return item.Refusal();
    format.fields.push_back(*field);
  }
  return format;
}

void AppendJustified(std::string& line, std::string_view text, size_t width, bool left) {
  // The minimum keeps the unsigned subtraction from wrapping when the text is longer than the
  // width.
  const size_t blanks = width - std::min(width, text.size());
  line.append(left ? 0 : blanks, ' ').append(text).append(left ? blanks : 0, ' ');
}

}  // namespace projecttools
