// Changes written into a file in place, so that a failure or a crash at any point leaves the file
// reading either as it was or as the change makes it. What goes beyond the former end is written
// first, followed by a record of every write within the former length; only once that is on the
// disk do those writes go into place, and the record comes off the end when they are there. A
// reader that finds a record at the end reads the file as the change makes it.
#pragma once

#include <memory>

#include "platform/system/overlay.h"
#include "platform/system/random_access.h"

namespace platform {

// `changes` lies over `file`. False when the change did not happen: the file reads as before, with
// at most some bytes beyond its former end.
[[nodiscard]] bool WriteInPlace(DiskFile& file, const Overlay& changes);

// The file as the change whose record ends it makes it. None when no record ends it.
std::unique_ptr<Overlay> UnfinishedChange(const RandomAccess& file);

// Puts the writes of such a change in place and takes its record off.
[[nodiscard]] bool FinishChange(DiskFile& file, const Overlay& change);

}  // namespace platform
