// A part library: named objects of six kinds in one file. Records are only ever appended; a
// replaced or deleted one stays in the file until the library is compressed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libstore/library_error.h"
#include "libstore/name_index.h"
#include "libstore/records.h"
#include "platform/system/files.h"
#include "platform/system/overlay.h"
#include "platform/system/random_access.h"

namespace platform {
class ChangeRecord;
}  // namespace platform

namespace libstore {

// Puts a library without objects at `path`, in place of whatever is there.
platform::FileResult<> CreateEmptyLibrary(std::string_view path);
// Puts the library whose bytes these are at `path`, in place of whatever is there.
platform::FileResult<> ReplaceLibrary(std::string_view path, std::string_view bytes);
// The bytes of the library at `path` as every reader takes them.
platform::FileResult<std::string> ReadLibraryFile(std::string_view path);

// Nothing locks a library, so each operation that takes a kind or a name starts from the file that
// now stands at the path, with the roots and the length it now has.
//
// A change is made in memory over the file's bytes and then written into the file so that a
// failure or a crash at any point leaves the library as it was or with the whole change. A change
// that writes within the file is refused where no record of it can be made beside the library.
class Library {
 public:
  // LibraryError::Read when the file is too short for a header.
  static LibraryResult<Library> Open(std::string_view path, platform::Access access);

  Library(Library&&) noexcept;
  Library& operator=(Library&&) noexcept;
  ~Library();

  // The library whose bytes `memory` holds. It must outlive the library.
  static Library InMemory(platform::MemoryFile& memory);

  // A new library in `memory`, which must outlive it and is put in place whole by the caller. Bytes
  // that `memory` holds beyond the header are filler, which the records overwrite.
  static Library Create(platform::MemoryFile& memory);

  const std::string& Path() const { return path_; }
  LibraryResult<int64_t> FileLength();

  // Live or deleted; none when the index does not hold the name.
  LibraryResult<std::optional<IndexEntry>> Find(LibraryObjectKind kind, std::string_view name);
  // Whether the name has a live record.
  LibraryResult<bool> Exists(LibraryObjectKind kind, std::string_view name);
  // In name order.
  LibraryResult<std::vector<IndexEntry>> AllEntries(LibraryObjectKind kind);
  LibraryResult<std::vector<IndexEntry>> LiveEntries(LibraryObjectKind kind);

  // The record of a live entry that this library has just given.
  LibraryResult<StoredRecord> ReadStored(LibraryObjectKind kind, const IndexEntry& entry) const;
  template <LibraryRecord Record>
  LibraryResult<Record> Read(const IndexEntry& entry) const;
  // None when the name has no live record.
  template <LibraryRecord Record>
  LibraryResult<std::optional<Record>> Lookup(std::string_view name);

  // Appends a record and indexes it. Under DuplicateRule::Keep its bytes stay, unreferenced.
  LibraryResult<Insertion> AppendStored(LibraryObjectKind kind, std::string_view name,
                                        std::string_view bytes, DuplicateRule rule);
  template <LibraryRecord Record>
  LibraryResult<Insertion> Append(const Record& record, DuplicateRule rule);

  // Writes at the end offset without moving it, so that the next record overwrites the bytes.
  LibraryResult<> WriteAbandoned(std::string_view bytes);

  // False when the name has no live record.
  LibraryResult<bool> Delete(LibraryObjectKind kind, std::string_view name);

  // Each of the three above is one change of its own, unless it comes between BeginChanges and
  // CommitChanges: then they reach the file together, or not at all. A library in memory is
  // changed where it is.
  LibraryResult<> BeginChanges();
  LibraryResult<> CommitChanges();
  // Forgets the changes since BeginChanges.
  void DropChanges();

 private:
  Library() = default;
  platform::RandomAccess& File() const;
  bool Refresh();
  template <typename Reading>
  auto ReadIndex(const Reading& reading) -> decltype(reading());
  template <typename Change>
  auto AsOneChange(const Change& change) -> decltype(change());
  LibraryResult<std::string> ReadBytes(const IndexEntry& entry) const;

  std::string path_;
  platform::Access access_ = platform::Access::ReadWrite;
  std::unique_ptr<platform::DiskFile> disk_;
  std::unique_ptr<platform::ChangeRecord> record_;  // beside `disk_`
  platform::MemoryFile* memory_ = nullptr;
  platform::RandomAccess* unfinished_ = nullptr;  // a change cut short, as `disk_` will read
  bool unreadable_ = false;                       // a record that can't be read stands there
  std::unique_ptr<platform::Overlay> changes_;    // over `disk_`, which stays put meanwhile
  int64_t end_offset_ = kLibraryHeaderSize;
};

// The changes of a library between Begin and Commit, which are dropped unless they are committed.
class LibraryChanges {
 public:
  explicit LibraryChanges(Library& library) : library_(library) {}
  LibraryChanges(const LibraryChanges&) = delete;
  ~LibraryChanges() { library_.DropChanges(); }

  LibraryResult<> Begin() { return library_.BeginChanges(); }
  LibraryResult<> Commit() { return library_.CommitChanges(); }

 private:
  Library& library_;
};

template <LibraryRecord Record>
LibraryResult<Record> Library::Read(const IndexEntry& entry) const {
  const auto bytes = ReadBytes(entry);
  if (!bytes) return bytes.Error();
  auto record = DecodeRecord<Record>(*bytes);
  if (!record) return LibraryError::Read;
  return std::move(*record);
}

template <LibraryRecord Record>
LibraryResult<std::optional<Record>> Library::Lookup(std::string_view name) {
  const auto entry = Find(Record::kKind, name);
  if (!entry) return entry.Error();
  if (!*entry || !(*entry)->IsLive()) return std::optional<Record>();
  auto record = Read<Record>(**entry);
  if (!record) return record.Error();
  return std::optional(std::move(*record));
}

template <LibraryRecord Record>
LibraryResult<Insertion> Library::Append(const Record& record, DuplicateRule rule) {
  const auto bytes = EncodeRecord(record);
  if (!bytes) return LibraryError::DoesNotFit;
  return AppendStored(Record::kKind, record.name, *bytes, rule);
}

}  // namespace libstore
