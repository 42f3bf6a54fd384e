// The system's message and file patterns, filled in without printf's hazards.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}

  std::variant<int64_t, double, std::string_view> value;
};

void AppendFormatted(std::string& out, std::string_view pattern,
                     std::initializer_list<FormatArgument> arguments);

// Knows %s %c %d %ld %x %X %f and %%, the flags - and 0, and a width and a precision, either of
// which may be *. The locale plays no part.
template <typename... Arguments>
void AppendFormat(std::string& out, std::string_view pattern, const Arguments&... arguments) {
  AppendFormatted(out, pattern, {FormatArgument(arguments)...});
}

template <typename... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  std::string out;
  AppendFormat(out, pattern, arguments...);
  return out;
}

}  // namespace platform
