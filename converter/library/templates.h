// The later phases of a library conversion: bodies become templates, and parts become components
// or, when their body has several sections, multiples.
#pragma once

#include "converter/library/library_writer.h"
#include "converter/library/source_library.h"

namespace converter {

void ConvertTemplates(SourceLibrary& source, const NestedSymbols& symbols, LibraryWriter& writer,
                      Conversion& conversion);

}  // namespace converter
