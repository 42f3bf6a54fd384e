// A hierarchical part stands for the design of its own name in the same folder. This finds all such
// designs below one, however deep.
#pragma once

#include <string>
#include <vector>

#include "converter/pages/part_sources.h"

namespace converter {

struct HierarchicalPageEntry {
  std::string stem;
  int number = 1;
  bool visited = false;
};

struct Hierarchy {
  std::vector<HierarchicalPageEntry> pages;  // in the order found
  bool incomplete = false;                   // a missing part ended the search of a design
};

Hierarchy DiscoverHierarchicalPages(const std::string& design_stem, PartSources& sources,
                                    Conversion& conversion);

}  // namespace converter
