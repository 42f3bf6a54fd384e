// From the item lines of a symbol or a template to its graphic items.
#pragma once

#include <optional>

#include "libmanager/source/source_file.h"
#include "libstore/graphic_item.h"

namespace libmanager {

// Reads an item's line and its continuation lines. None when they abandon the entry, except that a
// bitmap whose data break off is given with the pixels it has.
std::optional<libstore::GraphicItem> CompileGraphicItem(SourceFile& source);

// Refuses the entry when a library cannot hold the name as it stands.
void CheckName(SourceFile& source, std::string_view name);

}  // namespace libmanager
