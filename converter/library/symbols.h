// The first phase of a library conversion: plain drawings, and what other objects nest, become
// symbols.
#pragma once

#include "converter/library/library_writer.h"
#include "converter/library/source_library.h"

namespace converter {

// Fills `symbols`, which the writer draws from, and takes their objects out of the source.
void ConvertSymbols(SourceLibrary& source, NestedSymbols& symbols, LibraryWriter& writer,
                    Conversion& conversion);

}  // namespace converter
