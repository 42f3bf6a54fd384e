/*
 * Keeps the list of part libraries in memory and in the settings file. Paths are held without
 * their extension, and File adds it back. A change goes to the settings first and reaches the list
 * in memory only once it has been saved, so that a failed save does not leave the two apart.
 */
#include "objecteditor/library/library_table.h"

#include <algorithm>

#include "libstore/configured_libraries.h"
#include "platform/system/format.h"
#include "platform/system/paths.h"
#include "platform/system/text.h"

namespace objecteditor {
namespace {

using libstore::kLibrariesSection;
using platform::FileRequest;
using platform::Format;
using platform::Icon;
using platform::Profile;

constexpr std::string_view kNoLibraries = "NO LIBRARIES";

std::string KeyFor(size_t number) { return Format("LIB%d", number); }

// A folder's name may hold ".ldx" too.
std::string WithoutExtension(const std::string& file) {
  const size_t cut = platform::ToLower(file).rfind(kLibraryExtension);
  // The extension counts only in the last part of the path. "C:\LIB\PARTS.LDX" loses it, while
  // "C:\OLD.LDX\PARTS" stays whole, because the match lies inside the folder.
  const bool in_name = cut != std::string::npos && cut >= platform::SplitPath(file).Folder().size();
  return in_name ? file.substr(0, cut) : file;
}

}  // namespace

void LibraryTable::LoadLibraryList() {
  const auto configured = libstore::ConfiguredLibraries::ReadLibrarySettings();
  if (configured) {
    paths_ = configured->Names();
  } else {
    user_.Tell(FileErrorMessage(configured.Error(), platform::SettingsPath()));
  }
  // The placeholder gives the list at least one entry after loading, also when the settings could
  // not be read.
  if (paths_.empty()) paths_.emplace_back(kNoLibraries);
  // Relative paths are resolved against this folder later, so a change of the current folder does
  // not redirect them.
  read_in_ = platform::CurrentDirectory();
}

std::string LibraryTable::File(size_t index) const {
  return platform::Anchored(paths_[index], read_in_) + std::string(kLibraryExtension);
}

bool LibraryTable::ChangeSettings(auto change) {
  auto settings = Profile::Load();
  // The settings are loaded afresh for each change. If that fails, `change` is not run and the
  // error goes on to the message below.
  if (settings) change(*settings);
  const platform::FileResult<> saved = settings ? settings->Save() : settings.Error();
  if (!saved) user_.Tell(FileErrorMessage(saved.Error(), platform::SettingsPath()));
  return bool(saved);
}

std::optional<std::string> LibraryTable::ChooseLibrary(FileRequest::Mode mode) {
  return user_.ChooseFile({.title = "Select KALVERx Library",
                           .filters = {{"KALVERx Library", "*.ldx"}},
                           .mode = mode,
                           .folder = platform::Environment("KALVERX").value_or("")});
}

void LibraryTable::Append(std::string path) {
  const auto is_same = [&](const std::string& held) { return platform::EqualsNoCase(held, path); };
  if (std::ranges::any_of(paths_, is_same)) return;
  const bool written = ChangeSettings([&](Profile& settings) {
    // The search starts after the count and passes over keys in use, since the numbers may have
    // gaps: with LIB1 and LIB3 it starts at 3, finds it taken and uses LIB4.
    size_t number = paths_.size() + 1;
    while (settings.Value(kLibrariesSection, KeyFor(number))) ++number;
    settings.Set(kLibrariesSection, KeyFor(number), path);
  });
  if (written) paths_.push_back(std::move(path));
}

void LibraryTable::AddLibrary() {
  const auto file = ChooseLibrary(FileRequest::kExisting);
  if (file) Append(WithoutExtension(platform::UpperCasePath(*file)));
}

std::optional<std::string> LibraryTable::NewLibrary() {
  auto file = ChooseLibrary(FileRequest::kAnyNameAskToReplace);
  if (!file) return std::nullopt;
  if (!platform::EndsWithNoCase(*file, kLibraryExtension)) {
    *file += kLibraryExtension;
    // The dialog has asked only about the name as it was typed.
    if (platform::FileExists(*file) &&
        !user_.Confirm({Format("%s already exists.\nDo you want to replace it?", *file),
                        Icon::Question, "Please Verify"})) {
      return std::nullopt;
    }
  }
  if (const auto created = libstore::CreateEmptyLibrary(*file); !created) {
    user_.Tell(FileErrorMessage(platform::FileError::Write, *file));
    return std::nullopt;
  }
  // By now the empty library is on disk. The list gets the path without its extension, while the
  // caller gets the full file name.
  Append(WithoutExtension(*file));
  return file;
}

bool LibraryTable::RemoveLibrary(size_t index) {
  if (!user_.Confirm({"You want to remove  " + paths_[index], Icon::Question, "Please Verify"})) {
    return false;
  }
  // The change is tried on a copy, which replaces the list only after the settings are saved. The
  // library file itself stays on disk.
  std::vector<std::string> remaining = paths_;
  remaining.erase(remaining.begin() + index);
  const bool written = ChangeSettings([&](Profile& settings) {
    // All keys go and the rest are numbered again from 1, which closes gaps. Removing the second
    // of LIB1, LIB2 and LIB3 leaves the third path under LIB2.
    for (const platform::ProfileEntry& entry : settings.Entries(kLibrariesSection)) {
      settings.Remove(kLibrariesSection, entry.key);
    }
    size_t number = 0;
    for (const std::string& path : remaining) {
      // The placeholder is no library and must not be stored as one.
      if (path != kNoLibraries) settings.Set(kLibrariesSection, KeyFor(++number), path);
    }
  });
  if (written) paths_ = std::move(remaining);
  return written;
}

}  // namespace objecteditor
