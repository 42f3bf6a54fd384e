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
// Whether the path is found from the current directory, which a file dialog moves.
bool IsRelative(std::string_view path);
// A relative path put below `folder`; any other path as it is. So a path taken before a file
// dialog still names the same file after the dialog has moved the current directory.
std::string Anchored(std::string_view path, std::string_view folder);
std::string Anchored(std::string_view path);  // from the current directory

// A path as it is shown, and the file that it named where it was taken.
struct NamedFile {
  std::string path;
  std::string file;

  static NamedFile Taken(std::string path, std::string_view folder);
  static NamedFile Taken(std::string path);  // in the current directory
  NamedFile WithExtension(std::string_view extension) const;
};

// Matches each component exactly, else by its one match in any letter case, else keeps it as given.
std::string ResolvePath(std::string_view path);
// The path in capitals, but for the components where that would lead to another file.
std::string UpperCasePath(std::string_view path);

// The folder of the settings. It need not exist yet. Given relative, it is found from the
// directory that was current when the program started.
std::string WindowsDirectory();
std::string CurrentDirectory();
// False when the folder can't be entered; the current directory then stays.
bool ChangeCurrentDirectory(std::string_view folder);
// The folder of the running program.
std::string ProgramDirectory();
// None when the variable is unset or empty.
std::optional<std::string> Environment(const char* name);

}  // namespace platform
