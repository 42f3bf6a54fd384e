#include "platform/system/journal.h"

#include <fcntl.h>

#include <algorithm>
#include <filesystem>

#include "platform/system/bytes.h"
#include "platform/system/posix.h"

namespace platform {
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

bool PutInPlace(DiskFile& file, const std::vector<Overlay::Patch>& patches) {
  for (const auto& [offset, bytes] : patches) {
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

ChangeRecord::ChangeRecord(DiskFile& file)
    : file_(file), path_(ChangeRecordPath(file.NativePath())) {}

ChangeRecord::~ChangeRecord() { Forget(); }

void ChangeRecord::Forget() {
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
  read_at_size_ = -1;
  change_.reset();
}

ChangeRecord::Stamp ChangeRecord::Now() const {
  Stamp stamp;
  if (const auto status = file_.CurrentStatus()) {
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

FileResult<Overlay*> ChangeRecord::Look() {
  seen_ = Now();
  if (seen_.record_inode == 0) {
    Forget();
    return nullptr;
  }
  if (descriptor_ >= 0 && held_ == std::pair(seen_.record_device, seen_.record_inode) &&
      read_at_size_ == seen_.size) {
    return change_.get();
  }
  Forget();
  // Neither a link nor anything but a plain file is a record of ours; such a thing costs a look.
  const int descriptor = open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    if (errno == ENOENT || errno == ELOOP) return nullptr;
    return FileError::Read;
  }
  const auto status = StatusOf(descriptor);
  if (!status || !S_ISREG(status->st_mode)) {
    close(descriptor);
    if (!status) return FileError::Read;
    return nullptr;
  }
  descriptor_ = descriptor;
  held_ = {status->st_dev, status->st_ino};
  read_at_size_ = seen_.size;
  // Longer than any record of a change to this file could be.
  if (status->st_size > kHeadSize + kSumSize + kLeastWriteSize * seen_.size) return nullptr;
  std::string record(status->st_size, '\0');
  if (!ReadAll(descriptor_, 0, record)) {
    Forget();
    return FileError::Read;
  }
  change_ = ChangeOf(file_, record);
  return change_.get();
}

bool ChangeRecord::Settle() {
  const auto change = Look();
  if (!change) return false;
  if (*change && !PutInPlace(file_, (*change)->Patches())) return false;
  // Finished, it matches the file and would be finished again to the same bytes.
  std::ignore = IsGone(path_);
  Forget();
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

bool RemoveChangeRecord(std::string_view path) { return IsGone(ChangeRecordPath(path)); }

}  // namespace platform
