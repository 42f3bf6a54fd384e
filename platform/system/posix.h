// What the file functions share. Not for use outside this folder.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

using FileStatus = struct stat;

// stat follows symbolic links, so the answer describes the file that a link leads to.
inline std::optional<FileStatus> StatusOf(const std::string& native_path) {
  FileStatus status;
  if (stat(native_path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

// Asks about the open file itself, so it still answers after the file's name is gone.
inline std::optional<FileStatus> StatusOf(int descriptor) {
  FileStatus status;
  if (fstat(descriptor, &status) != 0) return std::nullopt;
  return status;
}

// Inode numbers are unique only within a device, so both must match. A missing status matches
// nothing, not even another missing one.
inline bool IsOneFile(const std::optional<FileStatus>& a, const std::optional<FileStatus>& b) {
  return a && b && a->st_dev == b->st_dev && a->st_ino == b->st_ino;
}

// A file that nobody may write is protected from the superuser too, and from being renamed over.
inline bool IsWriteProtected(const std::string& native_path) {
  // Mode 0444 leaves 0 under 0222, which decides before access is asked, since access lets the
  // superuser write. A missing file counts as not protected.
  const auto status = StatusOf(native_path);
  return status && ((status->st_mode & 0222) == 0 || access(native_path.c_str(), W_OK) != 0);
}

inline bool ReadAll(int descriptor, int64_t offset, std::span<char> bytes) {
  while (!bytes.empty()) {
    // pread may give fewer bytes than asked, so the span and the offset advance together. A count
    // of 0 means the file ended before the span was full.
    const ssize_t count = pread(descriptor, bytes.data(), bytes.size(), offset);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes = bytes.subspan(count);
    offset += count;
  }
  return true;
}

inline bool WriteAll(int descriptor, int64_t offset, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = pwrite(descriptor, bytes.data(), bytes.size(), offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(written);
    offset += written;
  }
  return true;
}

}  // namespace platform
