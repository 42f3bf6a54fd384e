// A body that has several sections or orientations is several older objects: 7400-1B is section B
// of 7400 in orientation 1. A group is what one template, or one run of sections, is made from.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "converter/library/nested_symbols.h"
#include "converter/library/source_library.h"

namespace converter {

inline constexpr int kMaxSections = 26;

struct TemplateGroup {
  // The group's own entry, then those that sort behind it under the same body name. All are read.
  std::span<const SourceLibrary::Entry> members;
  int section_count = 1;
  bool is_variant = false;  // of the orientation
  AttributePlaces places;
  std::string section_letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  int64_t box_bottom = -1000;  // a little below the template written last

  const LegacyObject& Object() const { return *members.front().object; }
  const std::string& Name() const { return members.front().name; }
  bool HasSections() const { return !is_variant && section_count > 1; }
};

// What follows the last "-" of a name. None unless one stands after its first character.
std::optional<std::string_view> SuffixOf(std::string_view name);

// In name order. Incomplete when the conversion has failed.
std::vector<TemplateGroup> GroupBodies(SourceLibrary& source, const NestedSymbols& symbols,
                                       Conversion& conversion);

// The first group whose name begins with `body`, or null.
TemplateGroup* FindTemplateGroup(std::vector<TemplateGroup>& groups, std::string_view body);

}  // namespace converter
