/*
 * Builds the rows of the object list and finds an object among them again. Rows are bare strings,
 * and only a leading blank marks a heading, so both directions rely on HeadingOf for the same
 * text.
 */
#include "libmanager/object_list.h"

#include <algorithm>

namespace libmanager {
namespace {

// The leading blanks are needed: IsNameRow would take a heading without them for an object.
std::string_view HeadingOf(LibraryObjectKind kind) {
  constexpr std::string_view kHeadings[] = {"   Components", "   Multiples", "   Templates",
                                            "   Symbols",    "   Labels",    "   Connectors"};
  return kHeadings[size_t(kind)];
}

libstore::LibraryResult<> ListTree(Workspace& workspace, LibraryObjectKind kind,
                                   const NamePattern& pattern, std::vector<std::string>& rows) {
  auto entries = workspace.a.library->LiveEntries(kind);
  if (!entries) return entries.Error();
  for (libstore::IndexEntry& entry : *entries) {
    if (!pattern.Matches(entry.name)) continue;
    // Must come before the next line, which moves the name out of the entry.
    workspace.longest_name = std::max(workspace.longest_name, entry.name.size());
    rows.push_back(std::move(entry.name));
  }
  return {};
}

}  // namespace

std::vector<std::string> ListObjects(Workspace& workspace) {
  const NamePattern pattern = ReadObjectString(workspace.object_string);
  // Starts afresh, so that a long name from an earlier list does not widen the columns of the
  // directory file.
  workspace.longest_name = 0;
  std::vector<std::string> rows;
  for (const LibraryObjectKind kind : KindsOf(workspace.level, kKindsInListOrder)) {
    if (workspace.level == kAllObjects) rows.emplace_back(HeadingOf(kind));
    if (const auto listed = ListTree(workspace, kind, pattern, rows); !listed) {
      workspace.user.Tell(workspace.a.ErrorMessage(listed.Error()));
      return {};
    }
  }
  return rows;
}

std::optional<size_t> FindObjectRow(const std::vector<std::string>& rows, LibraryObjectKind kind,
                                    std::string_view name) {
  // A list of one kind has no headings, and the search then starts at the first row. Otherwise it
  // runs from the kind's heading to the next one, so a label is not mistaken for a symbol of the
  // same name.
  const auto heading = std::ranges::find(rows, HeadingOf(kind));
  auto row = heading == rows.end() ? rows.begin() : heading + 1;
  for (; row != rows.end() && IsNameRow(*row); ++row) {
    if (*row == name) return row - rows.begin();
  }
  return std::nullopt;
}

}  // namespace libmanager
