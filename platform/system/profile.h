// The private profile: sections of key=value lines, found in any letter case and kept in file
// order. A change leaves every other line as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/files.h"

namespace platform {

// KALVERX.INI in the Windows directory.
std::string SettingsPath();

struct ProfileEntry {
  std::string key;
  std::string value;
  bool operator==(const ProfileEntry&) const = default;
};

class Profile {
 public:
  explicit Profile(std::string_view text = {});

  // A missing file is an empty profile; one that is there but can't be read is FileError::Read.
  static FileResult<Profile> Load(std::string_view path = SettingsPath());
  // Makes the file's folder when it is missing.
  FileResult<> Save(std::string_view path = SettingsPath()) const;

  std::vector<ProfileEntry> Entries(std::string_view section) const;
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

  // Replaces the key's line, or adds one at the end of the section, which is made when missing.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // Adds a line as it stands, where Set would add one.
  void AddLine(std::string_view section, std::string_view line);
  void Remove(std::string_view section, std::string_view key);

  std::string Text() const;

 private:
  // The lines of a section after its header.
  struct Range {
    size_t begin;
    size_t end;
  };
  std::optional<Range> FindSection(std::string_view section) const;
  std::optional<size_t> FindKey(std::string_view section, std::string_view key) const;
  void InsertLine(size_t index, std::string_view line);

  std::vector<std::string> lines_;  // each with the line end it came with
};

}  // namespace platform
