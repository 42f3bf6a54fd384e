// Whole files: read at once, and written so that a failure leaves the former file as it was.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/result.h"

namespace platform {

enum class FileError { Open, Read, Write };

template <typename T = void>
using FileResult = Result<T, FileError>;

FileResult<std::string> ReadFile(std::string_view path);

// Writes beside the file's place and renames over it, keeping permissions and following links.
// FileError::Open says that nothing can be created there, or that the file is write-protected.
FileResult<> ReplaceFile(std::string_view path, std::string_view bytes);

// The same in two steps, at a path as the system names it (see FileLocation): the file is written
// whole and on the disk beside its place first, and takes that place only when Commit says so;
// else it is removed when this object ends. Without a former file there, it gets the permissions
// of the file at `like` (named so too) when that is given.
class StagedFile {
 public:
  StagedFile(const std::string& native, std::string_view bytes, const std::string& like = {});
  StagedFile(const StagedFile&) = delete;
  ~StagedFile();

  // FileError::Open or Write, as ReplaceFile gives them; none once it is written.
  std::optional<FileError> Error() const { return error_; }
  [[nodiscard]] bool Commit();

 private:
  std::unique_ptr<class Replacement> replacement_;
  std::optional<FileError> error_;
};

// Adds the bytes at the end of an existing file, in place, so that the file keeps its owner and
// needs no right to its folder. A failure cuts the file back to its former length.
FileResult<> AppendToFile(std::string_view path, std::string_view bytes);

// Where the bytes of the file at `path` live, or would live, as the system names the place: an
// absolute path with its links followed.
std::string FileLocation(std::string_view path);

// Whether ReplaceFile would get past FileError::Open, to ask before long work. Changes nothing.
bool CanReplaceFile(std::string_view path);

bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);
bool IsReadable(std::string_view path);

// By identity. Paths of files that do not exist yet are the same when they would become one file.
bool IsSameFile(std::string_view a, std::string_view b);

// True when the file is gone afterwards. A write-protected file stays.
[[nodiscard]] bool RemoveFile(std::string_view path);
[[nodiscard]] bool RenameFile(std::string_view from, std::string_view to);

}  // namespace platform
