// Reads a part library through, as the programs that look objects up in it do.
#pragma once

#include "libstore/library.h"

namespace fuzz {

// Reads every entry of every kind, each live record, and the objects that a record names. Each
// record that reads is written again, and must read back as written. False when anything did not
// read.
bool WalkLibrary(libstore::Library& library);

}  // namespace fuzz
