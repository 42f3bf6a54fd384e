#include "libstore/library.h"

#include "platform/system/journal.h"

namespace libstore {

platform::FileResult<> CreateEmptyLibrary(std::string_view path) {
  return platform::ReplaceFile(path, EmptyLibraryHeader());
}

LibraryResult<Library> Library::Open(std::string_view path, platform::Access access) {
  Library library;
  library.path_ = path;
  library.access_ = access;
  library.disk_ = platform::DiskFile::Open(path, access);
  if (!library.disk_) return LibraryError::Open;
  library.unfinished_ = platform::UnfinishedChange(*library.disk_);
  if (library.File().Size() < kLibraryHeaderSize) return LibraryError::Read;
  return library;
}

Library Library::InMemory(platform::MemoryFile& memory) {
  if (const auto unfinished = platform::UnfinishedChange(memory)) {
    std::string bytes(*unfinished->Size(), '\0');
    if (unfinished->Read(0, bytes)) memory = platform::MemoryFile(std::move(bytes));
  }
  Library library;
  library.memory_ = &memory;
  library.end_offset_ = memory.Bytes().size();
  return library;
}

Library Library::Create(platform::MemoryFile& memory) {
  Library library;
  library.memory_ = &memory;
  memory.Write(0, EmptyLibraryHeader());
  return library;
}

LibraryResult<int64_t> Library::FileLength() {
  Refresh();
  const auto size = File().Size();
  if (!size) return LibraryError::Read;
  return *size;
}

// A change by another program grows the file before it writes a node in place, so a read of the
// index during which the file kept its length saw no node half changed. Records never change.
template <typename Reading>
auto Library::ReadIndex(const Reading& reading) -> decltype(reading()) {
  constexpr int kAttempts = 3;
  for (int attempt = 1;; ++attempt) {
    Refresh();
    if (memory_ || changes_) return reading();
    const auto length = disk_->Size();
    auto result = reading();
    if (attempt == kAttempts || disk_->Size() == length) return result;
  }
}

LibraryResult<std::optional<IndexEntry>> Library::Find(LibraryObjectKind kind,
                                                       std::string_view name) {
  return ReadIndex([&] { return NameIndex(File(), kind).FindLibraryIndexSlot(name); });
}

LibraryResult<bool> Library::Exists(LibraryObjectKind kind, std::string_view name) {
  const auto entry = Find(kind, name);
  if (!entry) return entry.Error();
  return *entry && (*entry)->IsLive();
}

LibraryResult<std::vector<IndexEntry>> Library::AllEntries(LibraryObjectKind kind) {
  return ReadIndex([&] { return NameIndex(File(), kind).WalkLibraryIndex(); });
}

LibraryResult<std::vector<IndexEntry>> Library::LiveEntries(LibraryObjectKind kind) {
  auto entries = AllEntries(kind);
  if (entries) std::erase_if(*entries, [](const IndexEntry& entry) { return !entry.IsLive(); });
  return entries;
}

LibraryResult<StoredRecord> Library::ReadStored(LibraryObjectKind kind,
                                                const IndexEntry& entry) const {
  auto bytes = ReadBytes(entry);
  if (!bytes) return bytes.Error();
  auto record = DelimitRecord(kind, std::move(*bytes));
  if (!record) return LibraryError::Read;
  return std::move(*record);
}

template <typename Change>
auto Library::AsOneChange(const Change& change) -> decltype(change()) {
  if (memory_ || changes_) return change();
  if (const auto begun = BeginChanges(); !begun) return begun.Error();
  auto changed = change();
  if (!changed) {
    DropChanges();
  } else if (const auto committed = CommitChanges(); !committed) {
    return committed.Error();
  }
  return changed;
}

LibraryResult<Insertion> Library::AppendStored(LibraryObjectKind kind, std::string_view name,
                                               std::string_view bytes, DuplicateRule rule) {
  name = name.substr(0, name.find('\0'));
  if (name.size() > kMaxNameLength) return LibraryError::DoesNotFit;
  return AsOneChange([&]() -> LibraryResult<Insertion> {
    if (!platform::Fits32(end_offset_ + bytes.size())) return LibraryError::DoesNotFit;
    const IndexEntry entry{std::string(name), int32_t(end_offset_), int32_t(bytes.size())};
    if (!File().Write(end_offset_, bytes)) return LibraryError::Write;
    end_offset_ += bytes.size();
    return NameIndex(File(), kind).InsertLibraryIndex(entry, rule, end_offset_);
  });
}

LibraryResult<> Library::WriteAbandoned(std::string_view bytes) {
  return AsOneChange([&]() -> LibraryResult<> {
    if (!File().Write(end_offset_, bytes)) return LibraryError::Write;
    return {};
  });
}

LibraryResult<bool> Library::Delete(LibraryObjectKind kind, std::string_view name) {
  return AsOneChange([&] { return NameIndex(File(), kind).MarkDeleted(name); });
}

LibraryResult<> Library::BeginChanges() {
  if (memory_ || changes_) return {};
  if (access_ == platform::Access::ReadOnly || !Refresh()) return LibraryError::Write;
  // A change that another program left unfinished is finished first, as everyone reads it so.
  if (const auto unfinished = std::move(unfinished_);
      unfinished && !platform::FinishChange(*disk_, *unfinished)) {
    return LibraryError::Write;
  }
  const auto size = disk_->Size();
  if (!size || *size < kLibraryHeaderSize) return LibraryError::Read;
  end_offset_ = *size;
  changes_ = std::make_unique<platform::Overlay>(*disk_);
  return {};
}

LibraryResult<> Library::CommitChanges() {
  if (!changes_) return {};
  const std::unique_ptr<platform::Overlay> changes = std::move(changes_);
  if (changes->IsUnchanged()) return {};
  // Another program that changed the file meanwhile, or put one in its place, would lose its
  // change; one that appended to it would have its records overwritten.
  if (!disk_->IsStillInPlace() || disk_->Size() != changes->BaseSize() ||
      !platform::WriteInPlace(*disk_, *changes)) {
    return LibraryError::Write;
  }
  return {};
}

void Library::DropChanges() { changes_.reset(); }

platform::RandomAccess& Library::File() const {
  if (memory_) return *memory_;
  if (changes_) return *changes_;
  if (unfinished_) return *unfinished_;
  return *disk_;
}

// Takes the file that now stands at the path, as another program's change may have left it.
// False when nothing at the path opens; the former file can then still be read.
bool Library::Refresh() {
  if (memory_ || changes_) return true;
  if (!disk_->IsStillInPlace()) {
    auto replacement = platform::DiskFile::Open(path_, access_);
    if (!replacement) return false;
    unfinished_.reset();
    disk_ = std::move(replacement);
  }
  unfinished_ = platform::UnfinishedChange(*disk_);
  return true;
}

LibraryResult<std::string> Library::ReadBytes(const IndexEntry& entry) const {
  // Only a length that could exhaust memory is worth asking the file's size for.
  constexpr int32_t kUsualLength = 1 << 16;
  if (entry.record_offset < kLibraryHeaderSize || entry.record_length < 0 ||
      (entry.record_length > kUsualLength && entry.record_length > File().Size())) {
    return LibraryError::Read;
  }
  std::string bytes(entry.record_length, '\0');
  if (!File().Read(entry.record_offset, bytes)) return LibraryError::Read;
  return bytes;
}

}  // namespace libstore
