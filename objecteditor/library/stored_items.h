// Between the items of a library record and the objects of a drawing.
#pragma once

#include <span>

#include "objecteditor/library/symbol_cache.h"
#include "objecteditor/model/object_block.h"

namespace objecteditor {

// The object for an item that the library has decoded, with the points as they are stored.
std::unique_ptr<GEOMETRY> ReadGraphicItem(const libstore::GraphicItem& item, SymbolCache& symbols);

// The items of the live objects, with `origin` as their origin. Warns of each bitmap, which is left
// out. Every object must be able to move so far.
std::vector<libstore::GraphicItem> WriteObjects(const ObjectStore& objects, Point origin,
                                                platform::User& user);

// For a drawing that has no room for a further object.
platform::Message DrawingFullMessage();

}  // namespace objecteditor
