/*
 * Turns paths with either slash, free letter case and drive letters into native ones, and takes
 * paths apart or joins them as plain text. ResolvePath and UpperCasePath both pick a starting
 * folder with StartOf and then walk down one component at a time, with MatchEntry looking up each
 * name in the folder found so far. The text functions never touch the disk, except where anchoring
 * needs the current directory.
 */
#include "platform/system/paths.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "platform/system/text.h"

namespace platform {
namespace {

constexpr std::string_view kSeparators = "/\\";

std::string_view DriveOf(std::string_view path) {
  return path.substr(0, path.size() >= 2 && IsLetter(path[0]) && path[1] == ':' ? 2 : 0);
}

// Uses lstat, so a link whose target is gone still counts as an entry.
bool EntryExists(const std::string& native) {
  struct stat status;
  return lstat(native.c_str(), &status) == 0;
}

// The native path of the entry `name` in a native folder.
std::string MatchEntry(const std::string& folder, std::string_view name) {
  const std::string exact = JoinPath(folder, name);
  if (EntryExists(exact)) return exact;
  std::string match;
  std::error_code error;
  std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error);
  for (; !error && entry != end(entry); entry.increment(error)) {
    const std::string found = entry->path().filename();
    if (!EqualsNoCase(found, name)) continue;
    // Two names that differ only in case are ambiguous, so neither is chosen and the name stays as
    // given.
    if (!match.empty()) return exact;
    match = JoinPath(folder, found);
  }
  return match.empty() ? exact : match;
}

// The native folder in which the first component of `path` is looked for.
std::string StartOf(std::string_view path) {
  if (const std::string_view drive = DriveOf(path); !drive.empty()) {
    return MatchEntry(MatchEntry(WindowsDirectory(), "drives"), ToLower(drive.substr(0, 1)));
  }
  return !path.empty() && IsSeparator(path[0]) ? "/" : "";
}

// The current directory as the program started, before any file dialog could move it.
const std::string& StartingDirectory() {
  static const std::string folder = CurrentDirectory();
  return folder;
}
// Without this the folder would be taken at the first call, perhaps after the current directory
// had moved.
[[maybe_unused]] const std::string& taken_at_start = StartingDirectory();

// Drops a single dot, so "name." becomes "name", while "." and ".." keep their meaning as folders.
std::string_view WithoutFinalDot(std::string_view path) {
  const std::string_view name = path.substr(path.find_last_of(kSeparators) + 1);
  if (name.ends_with('.') && name != "." && name != "..") path.remove_suffix(1);
  return path;
}

}  // namespace

PathParts SplitPath(std::string_view path) {
  const std::string_view drive = DriveOf(path);
  path.remove_prefix(drive.size());
  // Without a separator the search gives npos, and adding 1 wraps it to 0, so the directory is
  // empty.
  const std::string_view directory = path.substr(0, path.find_last_of(kSeparators) + 1);
  path.remove_prefix(directory.size());
  // Only the last dot counts: "b.tar.gz" gives "b.tar" and ".gz", and ".profile" is all extension.
  // Joined again, the four parts give the path back.
  const std::string_view name = path.substr(0, path.rfind('.'));
  return {std::string(drive), std::string(directory), std::string(name),
          std::string(path.substr(name.size()))};
}

std::string WithExtension(std::string_view path, std::string_view extension) {
  return SplitPath(path).Stem().append(extension);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && !IsSeparator(path.back())) path += '/';
  return path.append(name);
}

bool IsBareName(std::string_view name) { return SplitPath(name).Folder().empty(); }

// An empty path is not relative, so Anchored leaves it empty instead of turning it into the
// folder.
bool IsRelative(std::string_view path) {
  return !path.empty() && !IsSeparator(path[0]) && DriveOf(path).empty();
}

std::string Anchored(std::string_view path, std::string_view folder) {
  return IsRelative(path) ? JoinPath(folder, path) : std::string(path);
}

std::string Anchored(std::string_view path) { return Anchored(path, CurrentDirectory()); }

NamedFile NamedFile::Taken(std::string path, std::string_view folder) {
  // Must come before the move in the next line, which gives the path's text away.
  std::string file = Anchored(path, folder);
  return {std::move(path), std::move(file)};
}

NamedFile NamedFile::Taken(std::string path) { return Taken(std::move(path), CurrentDirectory()); }

NamedFile NamedFile::WithExtension(std::string_view extension) const {
  return {platform::WithExtension(path, extension), platform::WithExtension(file, extension)};
}

std::string ResolvePath(std::string_view path) {
  // The system would end the path at a NUL and open another file than the one named.
  if (path.find('\0') != std::string_view::npos) return "";
  std::string native = StartOf(path);
  std::string_view rest = WithoutFinalDot(path.substr(DriveOf(path).size()));
  for (const std::string_view name : SplitWords(rest, kSeparators)) {
    // Once a component is missing, it and those after it are appended as given, so a file yet to
    // be created gets a path too.
    native = MatchEntry(native, name);
  }
  return native;
}

std::string UpperCasePath(std::string_view path) {
  std::string result = ToUpper(path);
  std::string native = StartOf(path);
  std::string_view rest = WithoutFinalDot(path.substr(DriveOf(path).size()));
  for (const std::string_view name : SplitWords(rest, kSeparators)) {
    const std::string meant = MatchEntry(native, name);
    const std::string capitals = MatchEntry(native, ToUpper(name));
    // With only "readme" there, both lookups find it and the capitals stay. With "readme" and
    // "README" both there, they differ and the given spelling is put back. With neither there,
    // nothing can be confused and the capitals stay.
    if (meant != capitals && (EntryExists(meant) || EntryExists(capitals))) {
      // The position comes from the pointers, so each name must be a view into the path itself,
      // and the capitals must be as long as the original.
      result.replace(name.data() - path.data(), name.size(), name);
    }
    native = meant;
  }
  return result;
}

std::string WindowsDirectory() {
  std::string directory;
  if (auto windows = Environment("WINDIR")) {
    directory = *windows;
  } else if (auto config = Environment("XDG_CONFIG_HOME")) {
    directory = JoinPath(*config, "kalverx");
  } else {
    directory = JoinPath(Environment("HOME").value_or("."), ".config/kalverx");
  }
  // A relative one was named from where the program started.
  return Anchored(directory, StartingDirectory());
}

std::string CurrentDirectory() {
  std::error_code error;
  // On failure this is empty, and a path anchored to it stays relative.
  return std::filesystem::current_path(error);
}

bool ChangeCurrentDirectory(std::string_view folder) {
  std::error_code error;
  // A path holding a NUL resolves to an empty one, which can't be entered, so the result is false.
  std::filesystem::current_path(ResolvePath(folder), error);
  return !error;
}

std::string ProgramDirectory() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  // Counting empty as unset lets WindowsDirectory fall through to its next choice.
  if (!value || !*value) return std::nullopt;
  return value;
}

}  // namespace platform
