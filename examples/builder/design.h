// Makes a page as the schematic editor would, from a description and the parts of a library.
#pragma once

#include "examples/builder/description.h"
#include "libstore/library.h"
#include "pagefiles/page_records.h"

namespace example {

pagefiles::Page MakePage(std::vector<Statement> statements, libstore::Library& library);

}  // namespace example
