// Stored text: bytes whose letter case is ASCII only, read as lines and words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr std::string_view kBlanks = " \t";

constexpr bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLetter(char c) { return IsLower(c) || IsUpper(c); }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char ToUpper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// Orders by unsigned bytes with a to z taken as A to Z: below, at or above 0.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);

std::string_view TrimLeft(std::string_view text, std::string_view blanks = kBlanks);
std::string_view TrimRight(std::string_view text, std::string_view blanks = kBlanks);
std::string_view Trim(std::string_view text, std::string_view blanks = kBlanks);

// Removes the first word from `text` and returns it; empty when there is none.
std::string_view TakeWord(std::string_view& text, std::string_view separators = kBlanks);
std::vector<std::string_view> SplitWords(std::string_view text,
                                         std::string_view separators = kBlanks);

// The signed number that `text` begins with, after any blanks. What follows it is ignored, and one
// too large for 32 bits gives a value that is still too large for them.
std::optional<int64_t> LeadingNumber(std::string_view text, int base = 10);
// The same, removed from `text` with the blanks before it. `text` stays as it was without one.
std::optional<int64_t> TakeNumber(std::string_view& text, int base = 10);

// The lines of a text, of any length, ended by CR LF or LF. The last one needs no line end.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}

  std::optional<std::string_view> Next();
  std::optional<std::string_view> Peek() const { return LineReader(*this).Next(); }
  // What has not been read yet.
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

// `text` with each LF written as CR LF, the form that text files have.
std::string WithLineEnds(std::string_view text);

}  // namespace platform
