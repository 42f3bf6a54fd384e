// Paths as the programs and their files spell them: either slash separates, letter case is free,
// and X: is the folder drives/x in the Windows directory. Every function of this layer takes such
// a path; only ResolvePath gives the one that the operating system knows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct PathParts {
  std::string drive;      // "C:"
  std::string directory;  // with its final separator
  std::string name;
  std::string extension;  // with its dot

  std::string Folder() const { return drive + directory; }
  std::string Stem() const { return drive + directory + name; }
};

constexpr bool IsSeparator(char c) { return c == '/' || c == '\\'; }

PathParts SplitPath(std::string_view path);
// `extension` includes its dot.
std::string WithExtension(std::string_view path, std::string_view extension);
// Puts a separator between the two unless the folder is empty or ends in one.
std::string JoinPath(std::string_view folder, std::string_view name);
// Whether `name` holds neither a separator nor a drive, and so stays in the folder it is put in.
bool IsBareName(std::string_view name);

// Matches each component exactly, else by its one match in any letter case, else keeps it as given.
std::string ResolvePath(std::string_view path);
// The path in capitals, but for the components where that would lead to another file.
std::string UpperCasePath(std::string_view path);

// The folder of the settings. It need not exist yet.
std::string WindowsDirectory();
std::string CurrentDirectory();
// The folder of the running program.
std::string ProgramDirectory();
// None when the variable is unset or empty.
std::optional<std::string> Environment(const char* name);

}  // namespace platform
