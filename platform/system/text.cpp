/*
 * Compares, trims, splits and parses byte strings without regard to locale. Trimming and word
 * splitting rest on Span, and the prefix and suffix tests on CompareNoCase by way of EqualsNoCase.
 * Functions that return a string_view point into the caller's text, which must outlive the result,
 * and the Take functions also advance the view they are given.
 */
#include "platform/system/text.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

// Words are short, so this beats the library's searches, which call memchr for each character.
size_t Span(std::string_view text, std::string_view set, bool inside) {
  // True at the character that breaks the run. With a space as the set, two spaces and ab give 2
  // when inside is true, and ab c gives 2 when it is false. A run that never breaks gives the full
  // length.
  const auto ends = [&](char c) { return (std::ranges::find(set, c) != set.end()) != inside; };
  return std::ranges::find_if(text, ends) - text.begin();
}

}  // namespace

std::string ToUpper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = ToUpper(c);
  return result;
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = ToLower(c);
  return result;
}

int CompareNoCase(std::string_view a, std::string_view b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    // Unsigned bytes put those above 127 after ASCII. Upper case matters for order too: _ is 95
    // and sorts after B, 66, though it is below b, 98.
    if (const int difference = uint8_t(ToUpper(a[i])) - uint8_t(ToUpper(b[i]))) return difference;
  }
  // When one text begins the other, the shorter comes first: ab against abc gives -1.
  return (a.size() > b.size()) - (a.size() < b.size());
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  // The size test comes first because the subtraction would wrap for a shorter text.
  return text.size() >= suffix.size() &&
         EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string_view TrimLeft(std::string_view text, std::string_view blanks) {
  return text.substr(Span(text, blanks, true));
}

std::string_view TrimRight(std::string_view text, std::string_view blanks) {
  // For text that is all blanks, npos + 1 wraps to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string_view Trim(std::string_view text, std::string_view blanks) {
  return TrimRight(TrimLeft(text, blanks), blanks);
}

std::string_view TakeWord(std::string_view& text, std::string_view separators) {
  text = TrimLeft(text, separators);
  const std::string_view word = text.substr(0, Span(text, separators, false));
  text.remove_prefix(word.size());
  return word;
}

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  // A word is empty only when the text has run out, so a::b split at colons gives a and b with
  // nothing between.
  for (std::string_view word; !(word = TakeWord(text, separators)).empty();) words.push_back(word);
  return words;
}

std::optional<int64_t> LeadingNumber(std::string_view text, int base) {
  // Here text is this function's own copy of the view, so the caller's does not move.
  return TakeNumber(text, base);
}

std::optional<int64_t> TakeNumber(std::string_view& text, int base) {
  constexpr uint64_t kTooLarge = uint64_t{1} << 40;
  std::string_view rest = TrimLeft(text);
  const bool negative = rest.starts_with('-');
  if (negative || rest.starts_with('+')) rest.remove_prefix(1);
  // from_chars leaves its output alone when the number overflows, so this starting value then
  // stands as the result.
  uint64_t digits = kTooLarge;
  const auto parsed = std::from_chars(rest.data(), rest.data() + rest.size(), digits, base);
  if (parsed.ec == std::errc::invalid_argument) return std::nullopt;
  // rest views the same characters as text, so the distance covers blanks, sign and digits: a
  // blank and -12abc remove 4 and leave abc.
  text.remove_prefix(parsed.ptr - text.data());
  // Capped at 2 to the 40th, which fits int64_t with either sign and lies beyond 32 bits.
  const auto value = static_cast<int64_t>(std::min(digits, kTooLarge));
  return negative ? -value : value;
}

std::optional<std::string_view> LineReader::Next() {
  if (rest_.empty()) return std::nullopt;
  std::string_view line = rest_.substr(0, rest_.find('\n'));
  // Must precede the removal of CR, which shortens line. The minimum covers a last line that has
  // no LF to skip.
  rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

std::string WithLineEnds(std::string_view text) {
  std::string result;
  // Each LF grows by one byte, so the result is allocated once.
  result.reserve(text.size() + std::ranges::count(text, '\n'));
  for (size_t end; (end = text.find('\n')) != std::string_view::npos;) {
    result.append(text.substr(0, end)).append(kLineEnd);
    text.remove_prefix(end + 1);
  }
  result += text;
  return result;
}

}  // namespace platform
