// The header of a part library and its six name indexes: B-trees of up to ten names a node, in
// which letter case does not count.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "libstore/library_error.h"
#include "libstore/records.h"
#include "platform/system/random_access.h"

namespace libstore {

inline constexpr int32_t kLibraryHeaderSize = 32;

// A name and where its record is.
struct IndexEntry {
  std::string name;
  int32_t record_offset = 0;  // negated by a deletion
  int32_t record_length = 0;

  bool IsLive() const { return record_offset > 0; }
  bool IsDeleted() const { return record_offset < 0; }
  bool operator==(const IndexEntry&) const = default;
};

// What an insertion does with a name that the index holds already, live or deleted.
enum class DuplicateRule { Keep, Replace };

enum class Insertion { Added, Replaced, Kept };

// The 32 bytes of a library without objects.
std::string EmptyLibraryHeader();

// The index of one kind. It holds nothing between calls: each starts from the root in the header.
class NameIndex {
 public:
  NameIndex(platform::RandomAccess& file, LibraryObjectKind kind);

  LibraryResult<std::optional<IndexEntry>> FindLibraryIndexSlot(std::string_view name) const;

  // Every entry in name order, the deleted ones included.
  LibraryResult<std::vector<IndexEntry>> WalkLibraryIndex() const;

  // New nodes go to `end_offset`, which moves past them. A failed write loses no name.
  LibraryResult<Insertion> InsertLibraryIndex(const IndexEntry& entry, DuplicateRule rule,
                                              int64_t& end_offset);

  // False when the name has no live record.
  LibraryResult<bool> MarkDeleted(std::string_view name);

 private:
  struct Path;
  LibraryResult<int32_t> ReadRoot() const;
  LibraryResult<Path> LocateLibraryIndexSlot(std::string_view name) const;
  LibraryResult<> AddAtEndOf(Path& path, const IndexEntry& entry, int64_t& end_offset);

  platform::RandomAccess& file_;
  int64_t root_position_;
};

}  // namespace libstore
