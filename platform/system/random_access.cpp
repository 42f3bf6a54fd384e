/*
 * Implements reading and writing at an offset over a string and over an open file descriptor. A
 * DiskFile comes only from Open, which checks the file before opening it; from then on the
 * descriptor does the work, and the stored path serves to tell whether that name still leads to
 * the same file.
 */
#include "platform/system/random_access.h"

#include <fcntl.h>

#include <filesystem>

#include "platform/system/paths.h"
#include "platform/system/posix.h"

namespace platform {

bool MemoryFile::Read(int64_t offset, std::span<char> bytes) const {
  // The sign is tested first because the sum is unsigned. A range that passes the end fails with
  // nothing copied.
  if (offset < 0 || offset + bytes.size() > bytes_.size()) return false;
  bytes_.copy(bytes.data(), bytes.size(), offset);
  return true;
}

bool MemoryFile::Write(int64_t offset, std::string_view bytes) {
  if (offset < 0) return false;
  // A gap is filled with zero bytes: 4 bytes at offset 10 of a 3-byte file make it 14 long, with
  // zeros from 3 to 9.
  if (offset + bytes.size() > bytes_.size()) bytes_.resize(offset + bytes.size());
  bytes.copy(bytes_.data() + offset, bytes.size());
  return true;
}

std::unique_ptr<DiskFile> DiskFile::Open(std::string_view path, Access access) {
  const std::string native = ResolvePath(path);
  const auto status = StatusOf(native);
  // Checked before open, which could block on a pipe or act on a device.
  if (!status || !S_ISREG(status->st_mode)) return nullptr;
  if (access == Access::ReadWrite && IsWriteProtected(native)) return nullptr;
  // O_CLOEXEC keeps programs started later from inheriting the descriptor.
  const int descriptor =
      open(native.c_str(), (access == Access::ReadWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  std::error_code error;
  // The absolute path keeps IsStillInPlace valid when the current directory changes.
  return std::unique_ptr<DiskFile>(
      new DiskFile(descriptor, std::filesystem::absolute(native, error)));
}

DiskFile::~DiskFile() { close(descriptor_); }

bool DiskFile::Read(int64_t offset, std::span<char> bytes) const {
  return ReadAll(descriptor_, offset, bytes);
}

bool DiskFile::Write(int64_t offset, std::string_view bytes) {
  return WriteAll(descriptor_, offset, bytes);
}

std::optional<int64_t> DiskFile::Size() const {
  const auto status = StatusOf(descriptor_);
  if (!status) return std::nullopt;
  return status->st_size;
}

std::optional<DiskFile::Status> DiskFile::CurrentStatus() const {
  const auto status = StatusOf(descriptor_);
  if (!status) return std::nullopt;
  const auto nanoseconds = [](const timespec& time) {
    return time.tv_sec * 1'000'000'000 + time.tv_nsec;
  };
  return Status{status->st_size, nanoseconds(status->st_mtim), nanoseconds(status->st_ctim),
                status->st_dev, status->st_ino};
}

// fdatasync may leave out metadata, such as times, that reading the data back does not need.
bool DiskFile::Sync() { return fdatasync(descriptor_) == 0; }

bool DiskFile::Truncate(int64_t size) { return ftruncate(descriptor_, size) == 0; }

bool DiskFile::IsStillInPlace() const {
  // A deleted name has no status, which IsOneFile counts as different.
  return IsOneFile(StatusOf(descriptor_), StatusOf(native_path_));
}

}  // namespace platform
