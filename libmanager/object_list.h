// The rows of the object list: the live names of library A, under headings when all kinds show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "libmanager/workspace.h"

namespace libmanager {

// Also notes the longest name. A must be open. A damaged library gives a message and no rows.
std::vector<std::string> ListObjects(Workspace& workspace);

// Whether the row is an object's, and not a heading.
inline bool IsNameRow(std::string_view row) { return !row.empty() && row[0] != ' '; }

std::optional<size_t> FindObjectRow(const std::vector<std::string>& rows, LibraryObjectKind kind,
                                    std::string_view name);

}  // namespace libmanager
