// The file that a back annotation applies: a change order, or a list of WAS and IS names.
#pragma once

#include <optional>
#include <string_view>

#include "projecttools/backannotate/problems.h"
#include "projecttools/backannotate/was_is_tree.h"

namespace projecttools {

struct ChangeFile {
  WasIsTree changes;
  bool is_change_order = false;
};

// Reports each entry that can't be applied and goes on. None when the file can't be read.
std::optional<ChangeFile> ReadChangeFile(std::string_view path, Problems& problems);

}  // namespace projecttools
