#include "libmanager/source/source_file.h"

#include <algorithm>

#include "platform/system/format.h"

namespace libmanager {
namespace {

using platform::Format;
using platform::StartsWithNoCase;

// LABEL and CONNECTOR are not among them, and SIGNAL begins no entry.
constexpr std::string_view kStoppingWords[] = {"INCLUDE", "TEMPLATE", "COMPONENT", "MULTIPLE",
                                               "SIGNAL"};

bool IsStoppingLine(std::string_view line) {
  // With more words it is a drawing item.
  if (StartsWithNoCase(line, "SYMBOL")) return platform::SplitWords(line).size() == 2;
  return std::ranges::any_of(kStoppingWords,
                             [&](std::string_view word) { return StartsWithNoCase(line, word); });
}

}  // namespace

std::string_view SourceFile::ReadSourceLine() {
  if (abandoned_ || AtEnd()) return {};
  ++diagnostics_.line_count;
  return *lines_.Next();
}

void SourceFile::Error(std::string_view pattern) {
  if (!abandoned_) diagnostics_.listing.AddError(Format(pattern, diagnostics_.line_count));
}

void SourceFile::Warning(std::string_view pattern) {
  if (!abandoned_) diagnostics_.listing.AddWarning(Format(pattern, diagnostics_.line_count));
}

void SourceFile::Refuse(std::string_view reason) {
  if (abandoned_ || std::exchange(refused_, true)) return;
  ListRefusal(reason);
}

void SourceFile::RefuseAndAbandon(std::string_view reason) {
  if (abandoned_) return;
  ListRefusal(reason);
  refused_ = abandoned_ = true;
}

void SourceFile::ListRefusal(std::string_view reason) {
  diagnostics_.listing.AddError(Format("ERROR: %s FOR LINE, %d", reason, diagnostics_.line_count));
}

void SourceFile::CheckParmCount(int expected, int given, std::string_view line) {
  if (given >= expected || std::exchange(abandoned_, true)) return;
  diagnostics_.listing.AddError(
      Format("SYNTAX ERROR: NOT ENOUGH PARMS FOR LINE, %d\n%s\n", diagnostics_.line_count, line));
}

void SourceFile::SkipToNextEntry() {
  BeginEntry();
  while (!AtEnd() && !IsStoppingLine(*lines_.Peek())) ReadSourceLine();
}

std::string_view Fields::Word() {
  const std::string_view word = platform::TakeWord(rest_);
  Expect(!word.empty());
  return word;
}

char Fields::Letter() {
  const std::string_view word = Word();
  return word.empty() ? '\0' : word[0];
}

int16_t Fields::Number() {
  const int64_t number = AnyNumber();
  if (!platform::Fits16(number)) source_.Refuse("NUMBER IS NOT WITHIN -32768 TO 32767");
  return platform::Narrow16(number);
}

size_t Fields::Count() {
  const int64_t count = AnyNumber();
  if (count >= 0 && platform::Fits16(count)) return count;
  source_.RefuseAndAbandon("COUNT IS NOT WITHIN 0 TO 32767");
  return 0;
}

// The next field begins right after the digits, so that "1.5" does not pass for 1.
int64_t Fields::AnyNumber() {
  const auto number = platform::LeadingNumber(rest_);
  Expect(number.has_value());
  if (number) rest_ = platform::TrimLeft(Rest().substr(1), "0123456789");
  return number.value_or(0);
}

void Fields::Expect(bool given) {
  const int expected = taken_ + 1;
  if (given) ++taken_;
  source_.CheckParmCount(expected, taken_, line_);
}

size_t ReadOptionalCount(SourceFile& source) {
  const std::string_view line = source.ReadSourceLine();
  return platform::LeadingNumber(line) ? Fields(source, line).Count() : 0;
}

}  // namespace libmanager
