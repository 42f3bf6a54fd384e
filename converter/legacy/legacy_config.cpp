/*
 * Settles which configuration an older design uses and reads its settings. The design's own file
 * comes first, and the environment is searched only when that file does not exist. The reader
 * matches a line to one setting by its opening letters and passes over a line that matches none. A
 * missing first library is reported to the user and in the listing, but the config is still given
 * as long as another library is named.
 */
#include "converter/legacy/legacy_config.h"

#include <algorithm>
#include <span>

#include "converter/legacy/fields.h"
#include "platform/system/format.h"
#include "platform/system/paths.h"

namespace converter {
namespace {

using platform::Format;

constexpr std::string_view kProductName = "KALVER";
constexpr std::string_view kUsualProductFolder = "\\KALVER";
constexpr size_t kMaxFreeTextLength = 79;

// The first entry of a search path that holds the product's name. Semicolons separate entries, and
// so do colons other than a drive's.
std::optional<std::string_view> ProductEntry(std::string_view search_path) {
  // The search for an entry's end starts behind its drive, so "C:\DOS;D:\KALVER" gives "C:\DOS"
  // and then "D:\KALVER". The 1 added to the size steps over the separator, which also gets the
  // loop past an empty entry.
  while (!search_path.empty()) {
    const size_t drive = platform::SplitPath(search_path).drive.size();
    const std::string_view entry = search_path.substr(0, search_path.find_first_of(";:", drive));
    const size_t match = platform::ToUpper(entry).find(kProductName);
    if (match != std::string::npos) return entry.substr(0, entry.find_first_of("\n\r ", match));
    search_path = TextFrom(search_path, entry.size() + 1);
  }
  return std::nullopt;
}

std::optional<std::string> ProductFolder() {
  if (const auto folders = platform::Environment("CORVANE")) {
    return folders->substr(0, folders->find_first_of(";\n"));
  }
  // A PATH that is set settles the matter even when no entry matches. The result becomes a string
  // because the entry is a view of `search_path`, which ends with this block.
  if (const auto search_path = platform::Environment("PATH")) {
    return std::optional<std::string>(ProductEntry(*search_path));
  }
  if (!platform::DirectoryExists(kUsualProductFolder)) return std::nullopt;
  return std::string(kUsualProductFolder);
}

// The element of `slots` that the digit after `key` names, counting from 1.
std::string* NumberedSlot(std::string_view line, std::string_view key,
                          std::span<std::string> slots) {
  // A character below '1' wraps to a huge index, so the one comparison with the size turns away
  // both ends. "LIBR3" gives index 2.
  const size_t index = CharAt(line, key.size()) - '1';
  return line.starts_with(key) && index < slots.size() ? &slots[index] : nullptr;
}

void ReadSetting(std::string_view line, LegacyConfig& config) {
  // "LIBR1=" and "CGRID=" are both six characters long, so one offset serves them all.
  const std::string_view value = TextFrom(line, 6);
  if (std::string* path = NumberedSlot(line, "LIBR", config.library_paths)) {
    // The first path given for a number stays, while a repeated free text replaces the earlier
    // one.
    if (CharAt(line, 5) == '=' && path->empty()) *path = value;
  } else if (line.starts_with("CGRID")) {
    config.cgrid = value.starts_with("ON");
  } else if (line.starts_with("VGRID")) {
    config.vgrid = value.starts_with("ON");
  } else if (std::string* text = NumberedSlot(line, "F", config.free_texts)) {
    *text = TextFrom(line, 3).substr(0, kMaxFreeTextLength);
  }
}

}  // namespace

std::string FindLegacyConfig(std::string_view design_stem) {
  const std::string own = Format("%s.CFG", design_stem);
  if (platform::FileExists(own)) return own;
  const auto folder = ProductFolder();
  // With no product folder the design's own path is given although it does not exist, so that the
  // reader's error names it.
  return folder ? platform::UpperCasePath(*folder + "\\KALVER.CFG") : own;
}

std::optional<LegacyConfig> ReadLegacyConfig(std::string_view path, Conversion& conversion) {
  const auto text = platform::ReadFile(path);
  if (!text) {
    conversion.Fail(text.Error() == platform::FileError::Open
                        ? platform::Message{Format("ERROR - Opening Config File:\n%s", path)}
                        : platform::FileErrorMessage(text.Error(), path));
    return std::nullopt;
  }
  LegacyConfig config;
  for (platform::LineReader lines(*text); const auto line = lines.Next();) {
    ReadSetting(*line, config);
  }
  if (!config.library_paths[0].empty()) return config;

  const std::string complaint = Format("No Libraries Found,\n%s", path);
  conversion.listing.AddError("ERROR: " + complaint);
  conversion.user.Tell({complaint});
  if (!std::ranges::all_of(config.library_paths, &std::string::empty)) return config;
  conversion.Fail();
  return std::nullopt;
}

}  // namespace converter
