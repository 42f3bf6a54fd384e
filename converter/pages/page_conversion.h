// Turns pages of an older design into page files and, for a whole design, writes its project file.
#pragma once

#include <string_view>

#include "converter/pages/part_sources.h"
#include "converter/progress.h"

namespace converter {

enum class PageMode {
  OnePage,       // the chosen page, as .Wnn
  AllPages,      // the design from page 1, as .Wnn
  Hierarchical,  // the design from page 1, as .Xnn
};

// Pages that were finished before a failure stay, and so do the former files of the others.
void ConvertPages(platform::User& user, Progress& progress, PlacementMemory& memory,
                  std::string_view chosen, PageMode mode);

}  // namespace converter
