/*
 * Finds the PCB package's setting and clears away output files, telling the user when either
 * fails.
 */
#include "projecttools/pcb_package.h"

#include "platform/system/profile.h"

namespace projecttools {

std::optional<std::string> ReadPcbSetting(platform::User& user) {
  const auto profile = platform::Profile::Load();
  if (!profile) {
    user.Tell(FileErrorMessage(profile.Error(), platform::SettingsPath()));
    return std::nullopt;
  }
  const auto entries = profile->Entries("PCB");
  return entries.empty() ? "\\PCB" : entries.front().value;
}

bool RemoveOutput(std::string_view path, platform::User& user, std::string_view shown) {
  // RemoveFile is tried only on a file that exists, so an absent one counts as removed without a
  // message.
  if (!platform::FileExists(path) || platform::RemoveFile(path)) return true;
  user.Tell(FileErrorMessage(platform::FileError::Write, shown.empty() ? path : shown));
  return false;
}

}  // namespace projecttools
