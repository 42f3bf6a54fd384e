/*
 * Formats in the manner of printf, from a list of typed arguments. AppendFormatted copies the
 * pattern up to each percent sign, TakeConversion parses what follows, Spell turns the next
 * argument into characters, and AppendPadded brings them to their width. Pattern and arguments are
 * views that shrink from the front, so a star takes its argument before the value takes its own.
 */
#include "platform/system/format.h"

#include <array>
#include <charconv>
#include <optional>
#include <span>

#include "platform/system/text.h"

namespace platform {
namespace {

using Arguments = std::span<const FormatArgument>;
using Digits = std::array<char, 400>;

struct Conversion {
  bool left = false;
  bool zeros = false;
  size_t width = 0;
  // Unset is not 0: a text then stays whole and a real number gets six decimals.
  std::optional<size_t> precision;
  char letter = '%';
};

bool Take(std::string_view& pattern, char c) {
  if (!pattern.starts_with(c)) return false;
  pattern.remove_prefix(1);
  return true;
}

const FormatArgument& TakeArgument(Arguments& arguments) {
  const FormatArgument& argument = arguments.front();
  arguments = arguments.subspan(1);
  return argument;
}

size_t TakeSize(std::string_view& pattern, Arguments& arguments) {
  if (Take(pattern, '*')) {
    // A negative argument counts as 0 and does not align to the left.
    return std::max<int64_t>(std::get<int64_t>(TakeArgument(arguments).value), 0);
  }
  size_t size = 0;
  for (; !pattern.empty() && IsDigit(pattern[0]); pattern.remove_prefix(1)) {
    size = size * 10 + (pattern[0] - '0');
  }
  return size;
}

Conversion TakeConversion(std::string_view& pattern, Arguments& arguments) {
  Conversion conversion;
  conversion.left = Take(pattern, '-');
  conversion.zeros = Take(pattern, '0');
  conversion.width = TakeSize(pattern, arguments);
  if (Take(pattern, '.')) conversion.precision = TakeSize(pattern, arguments);
  Take(pattern, 'l');
  conversion.letter = pattern.at(0);
  pattern.remove_prefix(1);
  return conversion;
}

std::string_view Spell(const FormatArgument& argument, const Conversion& conversion,
                       Digits& digits) {
  // The argument's type decides how it is spelled; the letter only chooses among the forms of an
  // integer.
  if (const auto* text = std::get_if<std::string_view>(&argument.value)) {
    return text->substr(0, conversion.precision.value_or(text->size()));
  }
  if (const auto* real = std::get_if<double>(&argument.value)) {
    const int decimals = static_cast<int>(conversion.precision.value_or(6));
    return {
        digits.data(),
        std::to_chars(digits.begin(), digits.end(), *real, std::chars_format::fixed, decimals).ptr};
  }
  const int64_t number = std::get<int64_t>(argument.value);
  if (conversion.letter == 'c') {
    digits[0] = static_cast<char>(number);
    return {digits.data(), 1};
  }
  // A negative number keeps its sign in hexadecimal too: -255 gives -ff.
  const int base = ToLower(conversion.letter) == 'x' ? 16 : 10;
  const std::span spelled(digits.data(),
                          std::to_chars(digits.begin(), digits.end(), number, base).ptr);
  if (conversion.letter == 'X') {
    for (char& c : spelled) c = ToUpper(c);
  }
  return {spelled.data(), spelled.size()};
}

void AppendPadded(std::string& out, std::string_view text, const Conversion& conversion) {
  // Taking the smaller of the two keeps the unsigned difference from wrapping: width 3 with 5
  // characters gives 0.
  const size_t padding = conversion.width - std::min(conversion.width, text.size());
  if (conversion.left) {
    out.append(text).append(padding, ' ');
    return;
  }
  // The sign goes before the zeros: -42 in width 6 has a padding of 3 and becomes -00042.
  if (conversion.zeros && Take(text, '-')) out += '-';
  out.append(padding, conversion.zeros ? '0' : ' ').append(text);
}

}  // namespace

void AppendFormatted(std::string& out, std::string_view pattern,
                     std::initializer_list<FormatArgument> list) {
  Arguments arguments(list);
  for (size_t percent; (percent = pattern.find('%')) != std::string_view::npos;) {
    out += pattern.substr(0, percent);
    pattern.remove_prefix(percent + 1);
    const Conversion conversion = TakeConversion(pattern, arguments);
    if (conversion.letter == '%') {
      out += '%';
    } else {
      // Holds the characters that Spell's view of a number points to, so it must last until
      // AppendPadded returns.
      Digits digits;
      AppendPadded(out, Spell(TakeArgument(arguments), conversion, digits), conversion);
    }
  }
  out += pattern;
}

}  // namespace platform
