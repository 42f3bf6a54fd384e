// PELIDOR.TBL, in which the user says how each template is to be moved and turned for each of the
// older product's orientations.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "converter/legacy/geometry.h"
#include "platform/system/user.h"

namespace converter {

struct OffsetTableEntry {
  // A discrete part has four orientations. A TTL part has eight, of which two share an offset.
  enum Type { TTL, DISCRETE };

  Type type = TTL;
  std::array<WidePoint, 4> offsets;
  bool swap = false;     // the quarter turns go the other way
  bool literal = false;  // each orientation has a template of its own

  WidePoint OffsetFor(char orientation_digit) const;
};

class OffsetTable {
 public:
  // From `folder`, or else from the file that the user chooses. None when there is no table.
  static std::optional<OffsetTable> Read(std::string_view folder, platform::User& user);

  // Null when the template has no line.
  const OffsetTableEntry* FindOffsetTableEntry(const std::string& template_name) const;

 private:
  void AddLine(std::string_view line, int line_number, platform::User& user);

  std::map<std::string, OffsetTableEntry> entries_;
};

}  // namespace converter
