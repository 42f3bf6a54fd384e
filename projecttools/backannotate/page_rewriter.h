// Takes the pages of a project through a back annotation, keeping a backup of each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/system/paths.h"
#include "projecttools/backannotate/problems.h"
#include "projecttools/backannotate/was_is_tree.h"

namespace projecttools {

// The change file's dialog moves the current directory, so what was named before it is anchored in
// `started_in`. Each page is named as the project file names it.
struct AnnotationInputs {
  std::string started_in;
  platform::NamedFile project;
  std::string change_file_path;
  std::vector<platform::NamedFile> pages;
};

// Whether writing `path` would replace one of the pages, or a backup or temporary copy of one.
bool IsPageOrCopy(std::string_view path, const std::vector<std::string>& pages);

// Stops at the first page that fails, which keeps its contents; those before it stay rewritten.
bool RewritePages(const AnnotationInputs& inputs, const WasIsTree& changes, Problems& problems);

}  // namespace projecttools
