#include "platform/system/journal.h"

#include <fcntl.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/system/bytes.h"
#include "platform/system/posix.h"

namespace platform {

// The writes of a change by offset, none overlapping another.
using Writes = std::vector<std::pair<int64_t, std::string>>;

namespace {

// A record: the mark, the file's former length and its length with the change, the sum of the
// bytes that the record matches, then each write as its offset, its length and its bytes, and last
// the sum of all that goes before.
constexpr std::string_view kMark = "KALVERx change\r\n";
constexpr int64_t kHeadSize = kMark.size() + 3 * sizeof(int64_t);
constexpr int64_t kSumSize = sizeof(int64_t);
// Each write takes at least its offset, its length and one byte.
constexpr int64_t kLeastWriteSize = sizeof(int64_t) + sizeof(uint32_t) + 1;
// Unchanged bytes just before the former end that are matched too, for a change that adds nothing.
constexpr int64_t kMatchedBefore = 4096;

class Sum {
 public:
  void Add(std::string_view bytes) {
    for (const char byte : bytes) hash_ = (hash_ ^ uint8_t(byte)) * 0x100000001B3;
  }
  int64_t Value() const { return int64_t(hash_); }

 private:
  uint64_t hash_ = 0xCBF29CE484222325;
};

// The bytes of `file` that a record matches: from a little before the former end to the end,
// leaving out those that the change writes, which may be anything while it is put in place.
std::optional<int64_t> MatchedSum(const RandomAccess& file, int64_t former, int64_t size,
                                  const std::vector<Overlay::Patch>& patches) {
  constexpr int64_t kPiece = 1 << 16;
  Sum sum;
  std::string bytes;
  const auto add = [&](int64_t from, int64_t to) {
    for (; from < to; from += bytes.size()) {
      bytes.resize(std::min(kPiece, to - from));
      if (!file.Read(from, bytes)) return false;
      sum.Add(bytes);
    }
    return true;
  };
  int64_t at = std::max<int64_t>(0, former - kMatchedBefore);
  for (const auto& [offset, written] : patches) {
    const int64_t end = offset + int64_t(written.size());
    if (end <= at) continue;
    if (!add(at, offset)) return std::nullopt;
    at = std::max(at, end);
  }
  if (!add(at, size)) return std::nullopt;
  return sum.Value();
}

std::optional<std::string> RecordOf(const Overlay& changes,
                                    const std::vector<Overlay::Patch>& patches) {
  const int64_t former = changes.BaseSize();
  const int64_t size = *changes.Size();
  const auto matched = MatchedSum(changes, former, size, patches);
  if (!matched) return std::nullopt;
  ByteWriter record;
  record.Bytes(kMark).I64(former).I64(size).I64(*matched);
  for (const auto& [offset, bytes] : patches) record.I64(offset).U32(bytes.size()).Bytes(bytes);
  if (!record.Ok()) return std::nullopt;
  Sum sum;
  sum.Add(record.Data());
  return record.I64(sum.Value()).Take();
}

// The change that `record` makes to `file`, when it is whole and matches the file.
std::unique_ptr<Overlay> ChangeOf(const RandomAccess& file, std::string_view record) {
  if (int64_t(record.size()) < kHeadSize + kSumSize) return nullptr;
  const std::string_view summed = record.substr(0, record.size() - kSumSize);
  ByteReader reader(record);
  Sum sum;
  sum.Add(summed);
  reader.Seek(summed.size());
  if (reader.I64() != sum.Value()) return nullptr;
  reader = ByteReader(summed);
  const int64_t size = file.Size().value_or(-1);
  if (reader.Bytes(kMark.size()) != kMark) return nullptr;
  const int64_t former = reader.I64();
  const int64_t changed_size = reader.I64();
  const int64_t matched = reader.I64();
  if (former < 0 || former > changed_size || changed_size != size) return nullptr;
  auto change = std::make_unique<Overlay>(file, size);
  while (reader.Remaining() > 0) {
    const int64_t offset = reader.I64();
    const std::string_view bytes = reader.Bytes(reader.U32());
    if (!reader.Ok() || offset < 0 || offset > former - int64_t(bytes.size())) return nullptr;
    std::ignore = change->Write(offset, bytes);
  }
  if (MatchedSum(file, former, size, change->Patches()) != matched) return nullptr;
  return change;
}

bool IsGone(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

// Every record begins with the mark; a plain file that begins otherwise, or anything but a plain
// file, was put there by someone else, and nothing of ours may remove or replace it.
bool BeginsAsRecord(int descriptor, int64_t size) {
  std::string head(std::min<int64_t>(size, kMark.size()), '\0');
  return ReadAll(descriptor, 0, head) && kMark.starts_with(head);
}

enum class Standing { Nothing, Record, Other };

Standing WhatStandsAt(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return errno == ENOENT ? Standing::Nothing : Standing::Other;
  const auto status = StatusOf(descriptor);
  const bool record =
      status && S_ISREG(status->st_mode) && BeginsAsRecord(descriptor, status->st_size);
  close(descriptor);
  return record ? Standing::Record : Standing::Other;
}

// Removes the record that stands at `path`, and leaves whatever else stands there. False when a
// record stays.
bool RemoveRecord(const std::string& path) {
  return WhatStandsAt(path) != Standing::Record || IsGone(path);
}

// So that the names in it reach the disk.
bool SyncFolderOf(const std::string& path) {
  const int folder =
      open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  // Some file systems keep no folder apart from what their files sync.
  const bool synced = fsync(folder) == 0 || errno == EINVAL;
  return close(folder) == 0 && synced;
}

// Writes beyond the former end, which nothing refers to until the writes within it are made.
bool WriteTail(DiskFile& file, const Overlay& changes) {
  if (changes.Tail().empty()) return true;
  if (file.Write(changes.BaseSize(), changes.Tail()) && file.Sync()) return true;
  std::ignore = file.Truncate(changes.BaseSize());
  return false;
}

template <typename Writes>
bool PutInPlace(DiskFile& file, const Writes& writes) {
  for (const auto& [offset, bytes] : writes) {
    if (!file.Write(offset, bytes)) return false;
  }
  return file.Sync();
}

}  // namespace

std::string ChangeRecordPath(std::string_view path) { return FileLocation(path) + "-change"; }

bool WriteInPlace(DiskFile& file, const Overlay& changes) {
  const std::vector<Overlay::Patch> patches = changes.Patches();
  if (patches.empty()) return WriteTail(file, changes);
  const std::string path = ChangeRecordPath(file.NativePath());
  if (WhatStandsAt(path) == Standing::Other) return false;
  const auto record = RecordOf(changes, patches);
  if (!record) return false;
  StagedFile staged(path, *record, FileLocation(file.NativePath()));
  if (staged.Error() || !WriteTail(file, changes)) return false;
  if (!staged.Commit()) {
    std::ignore = file.Truncate(changes.BaseSize());
    return false;
  }
  // Unless its name is on the disk, the record might be gone after a crash while the writes in
  // place were not. Should it stay there all the same, the change stands.
  if (!SyncFolderOf(path) && IsGone(path)) {
    std::ignore = file.Truncate(changes.BaseSize());
    return false;
  }
  // From here on the change stands: whoever reads the file takes it from the record, and the next
  // writer finishes it, should what follows fail. A record that stays after the writes is finished
  // again to the same bytes.
  if (PutInPlace(file, patches)) std::ignore = IsGone(path);
  return true;
}

namespace {

// The file as a change makes it, for reading.
class ChangedFile : public RandomAccess {
 public:
  ChangedFile(const RandomAccess& file, int64_t size, std::shared_ptr<const Writes> writes)
      : file_(file), size_(size), writes_(std::move(writes)) {}

  bool Read(int64_t offset, std::span<char> bytes) const override {
    const int64_t end = offset + int64_t(bytes.size());
    if (offset < 0 || end > size_ || !file_.Read(offset, bytes)) return false;
    auto write = std::ranges::upper_bound(*writes_, offset, {}, &Writes::value_type::first);
    if (write != writes_->begin()) --write;
    for (; write != writes_->end() && write->first < end; ++write) {
      const int64_t from = std::max(offset, write->first);
      const int64_t to = std::min<int64_t>(end, write->first + write->second.size());
      if (from < to) write->second.copy(&bytes[from - offset], to - from, from - write->first);
    }
    return true;
  }
  bool Write(int64_t, std::string_view) override { return false; }
  std::optional<int64_t> Size() const override { return size_; }

 private:
  const RandomAccess& file_;
  int64_t size_;
  std::shared_ptr<const Writes> writes_;
};

}  // namespace

// A record as it was read, for every reader of the file in this process: a program that opens a
// library for each lookup reads its record once all the same.
struct ReadRecord {
  explicit ReadRecord(int its_descriptor) : descriptor(its_descriptor) {}
  ReadRecord(const ReadRecord&) = delete;
  ~ReadRecord() { close(descriptor); }

  int descriptor;  // kept open, so that no other file can take the record's identity meanwhile
  std::pair<uint64_t, uint64_t> record;  // its device and inode
  // The file's, and its length and the time of its last change, when the record was read: a file
  // written since, even one of that length put in place of the former one, is read against it
  // again.
  std::pair<uint64_t, uint64_t> file;
  int64_t file_size = 0;
  int64_t file_changed = 0;
  std::shared_ptr<const Writes> writes;  // none when the record does not match the file
};

namespace {

std::mutex records_guard;
std::map<std::string, std::shared_ptr<const ReadRecord>> records;  // by path

void ForgetRecord(const std::string& path) {
  const std::scoped_lock lock(records_guard);
  records.erase(path);
}

// None when what stands at `path` is no record of ours: neither a link nor anything but a plain
// file is one, and such a thing costs a look each time.
FileResult<std::shared_ptr<const ReadRecord>> RecordAt(const std::string& path,
                                                       std::pair<uint64_t, uint64_t> standing,
                                                       const DiskFile& file,
                                                       const DiskFile::Status& status) {
  const std::scoped_lock lock(records_guard);
  auto& known = records[path];
  if (known && known->record == standing && known->file == std::pair(status.device, status.inode) &&
      known->file_size == status.size && known->file_changed == status.changed) {
    return known;
  }
  known.reset();
  const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    if (errno == ENOENT || errno == ELOOP) return known;
    return FileError::Read;
  }
  const auto record_status = StatusOf(descriptor);
  if (!record_status || !S_ISREG(record_status->st_mode)) {
    close(descriptor);
    if (!record_status) return FileError::Read;
    return known;
  }
  auto read = std::make_shared<ReadRecord>(descriptor);
  read->record = {record_status->st_dev, record_status->st_ino};
  read->file = {status.device, status.inode};
  read->file_size = status.size;
  read->file_changed = status.changed;
  // Longer than any record of a change to this file could be, or no record at all.
  if (record_status->st_size <= kHeadSize + kSumSize + kLeastWriteSize * status.size &&
      BeginsAsRecord(descriptor, record_status->st_size)) {
    std::string bytes(record_status->st_size, '\0');
    if (!ReadAll(descriptor, 0, bytes)) return FileError::Read;
    if (const auto change = ChangeOf(file, bytes)) {
      auto writes = std::make_shared<Writes>();
      for (const auto& [offset, written] : change->Patches()) {
        writes->emplace_back(offset, written);
      }
      read->writes = std::move(writes);
    }
  }
  known = std::move(read);
  return known;
}

}  // namespace

ChangeRecord::ChangeRecord(DiskFile& file)
    : file_(file), path_(ChangeRecordPath(file.NativePath())) {}

ChangeRecord::~ChangeRecord() = default;

ChangeRecord::Stamp ChangeRecord::Now() const { return StampOf(file_.CurrentStatus()); }

ChangeRecord::Stamp ChangeRecord::StampOf(const std::optional<DiskFile::Status>& status) const {
  Stamp stamp;
  if (status) {
    stamp.size = status->size;
    stamp.time = status->written;
  }
  FileStatus record;
  if (lstat(path_.c_str(), &record) == 0) {
    stamp.record_device = record.st_dev;
    stamp.record_inode = record.st_ino;
  }
  return stamp;
}

FileResult<RandomAccess*> ChangeRecord::Look() {
  const auto status = file_.CurrentStatus();
  seen_ = StampOf(status);
  if (seen_.record_inode == 0 || !status) {
    if (seen_.record_inode == 0) ForgetRecord(path_);
    read_.reset();
    changed_.reset();
    if (!status) return FileError::Read;
    return nullptr;
  }
  auto read = RecordAt(path_, {seen_.record_device, seen_.record_inode}, file_, *status);
  if (!read) return read.Error();
  if (*read != read_) {
    read_ = std::move(*read);
    changed_.reset();
    if (read_ && read_->writes) {
      changed_ = std::make_unique<ChangedFile>(file_, read_->file_size, read_->writes);
    }
  }
  return changed_.get();
}

bool ChangeRecord::Settle() {
  const auto change = Look();
  if (!change) return false;
  if (*change) {
    if (!PutInPlace(file_, *read_->writes)) return false;
  } else if (WhatStandsAt(path_) == Standing::Other) {
    return false;  // someone else's file in the record's place, where no record can be made
  }
  // Finished, it matches the file and would be finished again to the same bytes.
  std::ignore = IsGone(path_);
  ForgetRecord(path_);
  read_.reset();
  changed_.reset();
  return true;
}

FileResult<std::string> ReadChangedFile(std::string_view path) {
  const auto file = DiskFile::Open(path, Access::ReadOnly);
  if (!file) return FileError::Open;
  ChangeRecord record(*file);
  const auto change = record.Look();
  if (!change) return change.Error();
  const RandomAccess& changed = *change ? static_cast<const RandomAccess&>(**change) : *file;
  const auto size = changed.Size();
  if (!size) return FileError::Read;
  std::string bytes(*size, '\0');
  if (!changed.Read(0, bytes)) return FileError::Read;
  return bytes;
}

bool RemoveChangeRecord(std::string_view path) { return RemoveRecord(ChangeRecordPath(path)); }

}  // namespace platform
