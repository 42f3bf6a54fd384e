#include "libstore/library.h"

#include "platform/system/journal.h"

namespace libstore {

platform::FileResult<> CreateEmptyLibrary(std::string_view path) {
  return ReplaceLibrary(path, EmptyLibraryHeader());
}

// A change cut short in the former file would be taken for one of the new file, were that the
// same length and did it end in the same bytes.
platform::FileResult<> ReplaceLibrary(std::string_view path, std::string_view bytes) {
  if (const auto written = platform::ReplaceFile(path, bytes); !written) return written;
  if (!platform::RemoveChangeRecord(path)) return platform::FileError::Write;
  return {};
}

platform::FileResult<std::string> ReadLibraryFile(std::string_view path) {
  return platform::ReadChangedFile(path);
}

Library::Library(Library&&) noexcept = default;
Library& Library::operator=(Library&&) noexcept = default;
Library::~Library() = default;

LibraryResult<Library> Library::Open(std::string_view path, platform::Access access) {
  Library library;
  library.path_ = path;
  library.access_ = access;
  library.disk_ = platform::DiskFile::Open(path, access);
  if (!library.disk_) return LibraryError::Open;
  library.record_ = std::make_unique<platform::ChangeRecord>(*library.disk_);
  if (!library.Refresh() || library.unreadable_ || library.File().Size() < kLibraryHeaderSize) {
    return LibraryError::Read;
  }
  return library;
}

Library Library::InMemory(platform::MemoryFile& memory) {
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

// A change by another program puts its record beside the file, or grows the file, before it writes
// a node in place, and every write moves the file's time; so a read of the index during which
// neither moved saw no node half changed. Records never change.
template <typename Reading>
auto Library::ReadIndex(const Reading& reading) -> decltype(reading()) {
  constexpr int kAttempts = 3;
  for (int attempt = 1;; ++attempt) {
    Refresh();
    if (memory_ || changes_) return reading();
    if (unreadable_) return LibraryError::Read;
    const platform::ChangeRecord::Stamp before = record_->Seen();
    auto result = reading();
    if (attempt == kAttempts || record_->Now() == before) return result;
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
  unfinished_ = nullptr;
  if (!record_->Settle()) return LibraryError::Write;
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
    unfinished_ = nullptr;
    record_ = std::make_unique<platform::ChangeRecord>(*replacement);
    disk_ = std::move(replacement);
  }
  const auto unfinished = record_->Look();
  unreadable_ = !unfinished;
  unfinished_ = unfinished ? *unfinished : nullptr;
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
