// The format string of the BOM3 line: the fields of a line of the bill, and the options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/result.h"
#include "platform/system/user.h"

namespace projecttools {

enum class BomFieldKind { Description = 1, RefDes, Spaces, PartType, ItemNumber, Quantity };

// A stretch of a line. Columns count from 0 here, and from 1 in the format string.
struct Columns {
  size_t start = 0;
  size_t width = 0;

  size_t End() const { return start + width; }
  // As much of the stretch as the line has.
  std::string_view Of(std::string_view line) const {
    return start < line.size() ? line.substr(start, width) : std::string_view();
  }
};

struct BomField {
  BomFieldKind kind;
  int description = 0;  // 1 to 8, of a Description
  Columns columns;
  bool left_justified = false;

  // Whether it shows a text that all parts of an item have in common.
  bool DescribesPart() const {
    return kind == BomFieldKind::Description || kind == BomFieldKind::PartType;
  }
  bool ShowsNumber() const {
    return kind == BomFieldKind::ItemNumber || kind == BomFieldKind::Quantity;
  }
};

struct BomFormat {
  std::vector<BomField> fields;
  std::optional<Columns> compare_columns;
  bool has_headers = false;
  int64_t lines_per_page = 49;  // under the header
};

// The error names an item that makes no sense.
platform::Result<BomFormat, platform::Message> ParseBomFormat(std::string_view line);

// Adds `text` with blanks up to `width`. A longer text is not cut.
void AppendJustified(std::string& line, std::string_view text, size_t width, bool left);

}  // namespace projecttools
