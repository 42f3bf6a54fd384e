// Library source that is being written.
#pragma once

#include <string>
#include <string_view>

#include "platform/system/format.h"
#include "platform/system/text.h"

namespace libmanager {

// Numbers stand in columns. Each column begins with a blank of its own, " %9d" for a width of ten,
// so that a number that fills it does not run into the one before.
struct SourceText {
  template <typename... Arguments>
  SourceText& Add(std::string_view pattern, const Arguments&... arguments) {
    platform::AppendFormat(bytes, pattern, arguments...);
    return *this;
  }
  SourceText& AddPoint(auto point) { return Add(" %9d %9d", point.x, point.y); }
  void EndLine() { bytes += platform::kLineEnd; }
  void AddLine(std::string_view line) { bytes.append(line).append(platform::kLineEnd); }

  std::string bytes;
};

constexpr std::string_view RecordText(std::string_view text) { return text.empty() ? "?" : text; }

}  // namespace libmanager
