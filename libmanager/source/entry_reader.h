// From the entries of library source to the records of a library.
#pragma once

#include <string_view>

#include "libmanager/source/source_file.h"
#include "libstore/library.h"

namespace libmanager {

// When `line`, just read from `source`, begins an entry, reads the rest of it and adds it to the
// library or lists why not. Any other line is a comment.
void CompileEntry(SourceFile& source, std::string_view line, libstore::Library& library,
                  platform::ErrorListing& listing);

}  // namespace libmanager
