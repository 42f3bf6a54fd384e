// The sections of a change-order file. Gate swaps and renames are taken; the pages can't follow any
// other change, so each of those is reported.
#pragma once

#include <string_view>

#include "projecttools/backannotate/problems.h"
#include "projecttools/backannotate/was_is_tree.h"

namespace projecttools {

inline constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

// `text` is what follows the marker line.
WasIsTree ReadChangeOrder(std::string_view text, Problems& problems);

}  // namespace projecttools
