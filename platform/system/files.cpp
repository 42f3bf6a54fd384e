/*
 * Reads files whole, and replaces them through a temporary file that is written, synced and closed
 * before it is renamed over the former one. ReplaceFile, StagedFile and CanReplaceFile all go
 * through Replacement, whose constructor finds out whether the place can be written. AppendToFile
 * works in place instead and undoes a failed write by cutting the file back.
 */
#include "platform/system/files.h"

#include <fcntl.h>

#include <filesystem>
#include <utility>

#include "platform/system/format.h"
#include "platform/system/paths.h"
#include "platform/system/posix.h"
#include "platform/system/random_access.h"
#include "platform/system/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Where the bytes of `path` live, or would live: a link may lead to a file not yet made.
fs::path FollowLinks(std::string_view path) {
  // Ends the walk when links lead round in a circle.
  constexpr int kMostLinks = 40;
  std::error_code error;
  fs::path target = fs::absolute(ResolvePath(path), error);
  for (int links = 0; links < kMostLinks && fs::is_symlink(target, error); ++links) {
    // A relative link counts from the folder it lies in: /a/b leading to ../c gives /a/../c. An
    // absolute one replaces the whole path.
    target = target.parent_path() / fs::read_symlink(target, error);
  }
  return target;
}

}  // namespace

// A new file beside `target` that removes itself unless it takes the target's place.
class Replacement {
 public:
  // Returning early leaves descriptor_ at -1, which IsOpen reports as a place that cannot be
  // written.
  Replacement(const fs::path& target, const fs::path& like) : target_(target) {
    const auto former = StatusOf(target);
    if (!target.has_filename()) return;
    if (former && (!S_ISREG(former->st_mode) || IsWriteProtected(target))) return;
    for (int attempt = 0; descriptor_ < 0; ++attempt) {
      // In the target's own folder, because rename does not work across file systems. O_EXCL
      // refuses a name that is taken, and the next attempt goes on from .kalver-123-0 to
      // .kalver-123-1.
      const fs::path path = target.parent_path() / Format(".kalver-%d-%d", getpid(), attempt);
      descriptor_ = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      // Set only for a file made here, so that the destructor never unlinks another's.
      if (descriptor_ >= 0) path_ = path;
      if (descriptor_ < 0 && errno != EEXIST) return;
    }
    // A former file's owner and permissions go before those of `like`. With neither, the file
    // keeps what 0666 and the umask gave it.
    const auto model = former ? former : like.empty() ? std::nullopt : StatusOf(like);
    if (!model) return;
    // Only the superuser may give a file away, and not every file system keeps permissions.
    if (fchown(descriptor_, model->st_uid, model->st_gid) != 0) {
      [[maybe_unused]] const int group_kept = fchown(descriptor_, -1, model->st_gid);
    }
    fchmod(descriptor_, model->st_mode & 0777);
  }
  Replacement(const Replacement&) = delete;
  ~Replacement() {
    if (descriptor_ >= 0) close(descriptor_);
    if (!path_.empty()) unlink(path_.c_str());
  }

  bool IsOpen() const { return descriptor_ >= 0; }

  // Whole, on the disk, and closed.
  bool Write(std::string_view bytes) {
    if (!WriteAll(descriptor_, 0, bytes) || fsync(descriptor_) != 0) return false;
    // The descriptor is given up even if close fails, so that the destructor does not close it
    // again.
    return close(std::exchange(descriptor_, -1)) == 0;
  }

  bool TakePlace() {
    if (rename(path_.c_str(), target_.c_str()) != 0) return false;
    // The temporary name no longer exists, so the destructor has nothing to remove.
    path_.clear();
    return true;
  }

 private:
  fs::path target_;
  fs::path path_;
  int descriptor_ = -1;
};

FileResult<std::string> ReadFile(std::string_view path) {
  const auto file = DiskFile::Open(path, Access::ReadOnly);
  if (!file) return FileError::Open;
  const auto size = file->Size();
  if (!size) return FileError::Read;
  std::string bytes(*size, '\0');
  if (!file->Read(0, bytes)) return FileError::Read;
  return bytes;
}

FileResult<> ReplaceFile(std::string_view path, std::string_view bytes) {
  // Links are followed first, as rename would otherwise replace the link and not the file behind
  // it.
  StagedFile staged(FollowLinks(path), bytes);
  if (staged.Error()) return *staged.Error();
  if (!staged.Commit()) return FileError::Write;
  return {};
}

StagedFile::StagedFile(const std::string& native, std::string_view bytes, const std::string& like)
    : replacement_(std::make_unique<Replacement>(native, like)) {
  if (!replacement_->IsOpen()) {
    error_ = FileError::Open;
  } else if (!replacement_->Write(bytes)) {
    error_ = FileError::Write;
  }
}

// Defined here because unique_ptr needs the complete Replacement to delete it.
StagedFile::~StagedFile() = default;

// A file that was written only in part never reaches the rename.
bool StagedFile::Commit() { return !error_ && replacement_->TakePlace(); }

FileResult<> AppendToFile(std::string_view path, std::string_view bytes) {
  const std::string native = ResolvePath(path);
  if (IsWriteProtected(native)) return FileError::Open;
  // Not blocking, so that a pipe of that name is refused rather than waited on.
  const int descriptor = open(native.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return FileError::Open;
  const auto status = StatusOf(descriptor);
  // A pipe with a reader does open, so the kind of file is checked as well.
  if (!status || !S_ISREG(status->st_mode)) {
    close(descriptor);
    return FileError::Open;
  }
  const off_t former_size = status->st_size;
  const bool written = WriteAll(descriptor, former_size, bytes) && fsync(descriptor) == 0;
  // When the cut itself fails, nothing more can be done.
  if (!written) {
    [[maybe_unused]] const int cut = ftruncate(descriptor, former_size);
  }
  const bool closed = close(descriptor) == 0;
  // The descriptor is gone after close, so this cut goes by name.
  if (written && !closed) {
    [[maybe_unused]] const int cut = truncate(native.c_str(), former_size);
  }
  if (!written || !closed) return FileError::Write;
  return {};
}

std::string FileLocation(std::string_view path) { return FollowLinks(path); }

// Really makes the temporary file, which the destructor removes again at the end of the statement.
bool CanReplaceFile(std::string_view path) { return Replacement(FollowLinks(path), {}).IsOpen(); }

bool FileExists(std::string_view path) {
  const auto status = StatusOf(ResolvePath(path));
  // Devices and pipes count as files here, although ReplaceFile and AppendToFile refuse them.
  return status && !S_ISDIR(status->st_mode);
}

bool DirectoryExists(std::string_view path) {
  const auto status = StatusOf(ResolvePath(path));
  return status && S_ISDIR(status->st_mode);
}

bool IsReadable(std::string_view path) { return DiskFile::Open(path, Access::ReadOnly) != nullptr; }

bool IsSameFile(std::string_view a, std::string_view b) {
  const fs::path first = FollowLinks(a);
  const fs::path second = FollowLinks(b);
  if (StatusOf(first) || StatusOf(second)) return IsOneFile(StatusOf(first), StatusOf(second));
  // With neither file there, the folders must be one and the names equal but for case: A.TXT and
  // a.txt would be the same.
  return IsOneFile(StatusOf(first.parent_path()), StatusOf(second.parent_path())) &&
         EqualsNoCase(first.filename().native(), second.filename().native());
}

bool RemoveFile(std::string_view path) {
  const std::string native = ResolvePath(path);
  return !IsWriteProtected(native) && (unlink(native.c_str()) == 0 || errno == ENOENT);
}

bool RenameFile(std::string_view from, std::string_view to) {
  const std::string target = ResolvePath(to);
  // rename silently replaces a file at the target, so a write-protected one is ruled out
  // beforehand.
  return !IsWriteProtected(target) && rename(ResolvePath(from).c_str(), target.c_str()) == 0;
}

}  // namespace platform
