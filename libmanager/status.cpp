#include "libmanager/status.h"

#include <algorithm>

namespace libmanager {
namespace {

using libstore::IndexEntry;

// More deleted names than fill a node are reckoned to give back index space too.
constexpr int64_t kNamesPerNode = 10;
constexpr int64_t kIndexBytesPerName = 90;

int64_t CountLiveObjects(const std::vector<IndexEntry>& entries) {
  return std::ranges::count_if(entries, &IndexEntry::IsLive);
}

int64_t CountDeletedBytes(const std::vector<IndexEntry>& entries) {
  int64_t bytes = 0;
  for (const IndexEntry& entry : entries) {
    if (entry.IsDeleted()) bytes += entry.record_length;
  }
  return bytes;
}

}  // namespace

libstore::LibraryResult<LibraryStatus> ReadLibraryStatus(libstore::Library& library) {
  LibraryStatus status;
  int64_t deleted = 0;
  for (const LibraryObjectKind kind : kKindsInListOrder) {
    const auto entries = library.AllEntries(kind);
    if (!entries) return entries.Error();
    status.live_objects[size_t(kind)] = CountLiveObjects(*entries);
    status.recoverable_bytes += CountDeletedBytes(*entries);
    deleted += std::ranges::count_if(*entries, &IndexEntry::IsDeleted);
  }
  if (deleted > kNamesPerNode) status.recoverable_bytes += deleted * kIndexBytesPerName;

  const auto length = library.FileLength();
  if (!length) return length.Error();
  status.total_bytes = *length;
  return status;
}

}  // namespace libmanager
