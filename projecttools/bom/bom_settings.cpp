/*
 * Loads the three bill lines from the settings file, and saves them by rebuilding the file around
 * its other lines. Both directions recognise a line through SettingOf, so the lines that are read
 * are also the ones that get replaced. Where a key occurs several times, reading keeps the last,
 * and saving gives each occurrence the same text.
 */
#include "projecttools/bom/bom_settings.h"

#include <array>

#include "platform/system/paths.h"
#include "platform/system/profile.h"
#include "platform/system/text.h"
#include "projecttools/tool_frame.h"

namespace projecttools {
namespace {

using platform::User;

constexpr std::string_view kKeys[BomSettings::kLineCount] = {"BOM1", "BOM2", "BOM3"};
constexpr std::string_view kSection = "BOM";

// Which setting a line of the file is. A key with nothing after it counts in capitals only.
std::optional<size_t> SettingOf(std::string_view line) {
  for (size_t i = 0; i < std::size(kKeys); ++i) {
    const bool has_key = line.size() > kKeys[i].size() ? platform::StartsWithNoCase(line, kKeys[i])
                                                       : line == kKeys[i];
    if (has_key) return i;
  }
  return std::nullopt;
}

std::string WithSettings(std::string_view former_text, const BomSettings& settings) {
  std::string text;
  std::array<bool, BomSettings::kLineCount> replaced{};
  platform::LineReader lines(former_text);
  while (auto line = lines.Next()) {
    if (const auto setting = SettingOf(*line)) {
      // The line is replaced where it stands, whatever its section; an empty setting leaves a
      // blank line.
      line = settings.lines[*setting];
      replaced[*setting] = true;
    }
    text.append(*line).append(platform::kLineEnd);
  }
  // In another section a new line could be taken for a library or for the PCB directory.
  platform::Profile profile(text);
  for (size_t setting = 0; setting < replaced.size(); ++setting) {
    const std::string& line = settings.lines[setting];
    // Adds only what the file lacked, as a setting replaced above would otherwise appear twice.
    if (!line.empty() && !replaced[setting]) profile.AddLine(kSection, line);
  }
  return profile.Text();
}

}  // namespace

std::optional<BomSettings> ReadBomSettings(User& user) {
  const auto text = ReadInput(platform::SettingsPath(), user);
  if (!text) return std::nullopt;
  // Starts from the defaults, which remain for keys that the file doesn't have.
  BomSettings settings;
  platform::LineReader lines(*text);
  while (const auto line = lines.Next()) {
    if (const auto setting = SettingOf(*line)) {
      const std::string_view key = kKeys[*setting];
      // The key is put into capitals: bom3=N(8) is held as BOM3=N(8).
      settings.lines[*setting] = std::string(key).append(line->substr(key.size()));
    }
  }
  return settings;
}

bool SaveBomSettings(const BomSettings& settings, User& user) {
  const std::string path = platform::SettingsPath();
  const auto former_text = platform::ReadFile(path);
  // The copy has to succeed before the settings file is touched, so a failure here leaves it
  // unchanged.
  if (!former_text || !platform::ReplaceFile(platform::WithExtension(path, ".BAK"), *former_text)) {
    user.Tell({"ERROR - Renaming KALVERX.INI"});
    return false;
  }
  return WriteOutput(path, WithSettings(*former_text, settings), {}, user);
}

}  // namespace projecttools
