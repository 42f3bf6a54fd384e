// From the graphic items of a symbol or a template to their lines of library source.
#pragma once

#include <vector>

#include "libmanager/source/source_text.h"
#include "libstore/graphic_item.h"

namespace libmanager {

// The line with their count, then the items.
void DecompileGraphicItems(SourceText& out, const std::vector<libstore::GraphicItem>& items);

}  // namespace libmanager
