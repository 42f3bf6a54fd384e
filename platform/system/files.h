// Whole files: read at once, and written so that a failure leaves the former file as it was.
#pragma once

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

// Adds the bytes at the end of an existing file, in place, so that the file keeps its owner and
// needs no right to its folder. A failure cuts the file back to its former length.
FileResult<> AppendToFile(std::string_view path, std::string_view bytes);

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
