// The figures that Status A shows.
#pragma once

#include <array>

#include "libmanager/selection.h"
#include "libstore/library.h"

namespace libmanager {

struct LibraryStatus {
  int64_t total_bytes = 0;
  int64_t recoverable_bytes = 0;
  std::array<int64_t, kKindsInListOrder.size()> live_objects{};  // by LibraryObjectKind
};

libstore::LibraryResult<LibraryStatus> ReadLibraryStatus(libstore::Library& library);

}  // namespace libmanager
