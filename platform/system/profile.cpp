/*
 * Keeps a settings file as a list of raw lines and interprets them anew at each lookup, so
 * comments, blank lines and spacing survive a change. Lookups go through FindSection and FindKey,
 * which give line indexes; an insertion or removal makes earlier indexes stale. Changes stay in
 * memory until Save writes the joined lines.
 */
#include "platform/system/profile.h"

#include <filesystem>

#include "platform/system/format.h"
#include "platform/system/paths.h"
#include "platform/system/text.h"

namespace platform {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

// For [Main] the bracket is found at 5, so 4 characters from index 1 are the name. Without a
// closing bracket the rest of the line is the name, as substr cuts the count to what is there.
std::optional<std::string_view> HeaderOf(std::string_view line) {
  line = Trim(line, kWhiteSpace);
  if (!line.starts_with('[')) return std::nullopt;
  return Trim(line.substr(1, line.find(']') - 1));
}

// Splits at the first equals sign, so path = a=b has the key path and the value a=b.
std::optional<ProfileEntry> EntryOf(std::string_view line) {
  line = Trim(line, kWhiteSpace);
  const size_t equals = line.find('=');
  if (line.starts_with(';') || equals == std::string_view::npos) return std::nullopt;
  return ProfileEntry{std::string(Trim(line.substr(0, equals))),
                      std::string(Trim(line.substr(equals + 1)))};
}

}  // namespace

std::string SettingsPath() { return JoinPath(WindowsDirectory(), "KALVERX.INI"); }

Profile::Profile(std::string_view text) {
  while (!text.empty()) {
    // A last line without a line feed finds npos, and size - 1 takes its place. For a=1, LF, b the
    // lengths are 4 and then 1.
    const size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
    lines_.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
  }
}

FileResult<Profile> Profile::Load(std::string_view path) {
  if (!FileExists(path)) return Profile();
  const auto text = ReadFile(path);
  if (!text) return FileError::Read;
  return Profile(*text);
}

FileResult<> Profile::Save(std::string_view path) const {
  // Taking the error code keeps create_directories from throwing. It is not examined; the result
  // is that of ReplaceFile.
  std::error_code shows_in_the_write;
  std::filesystem::create_directories(ResolvePath(SplitPath(path).Folder()), shows_in_the_write);
  return ReplaceFile(path, Text());
}

std::vector<ProfileEntry> Profile::Entries(std::string_view section) const {
  std::vector<ProfileEntry> entries;
  // A missing section becomes the range 0 to 0, which the loop passes over. Repeated keys are all
  // listed, while Value gives the first.
  const Range range = FindSection(section).value_or(Range{});
  for (size_t i = range.begin; i < range.end; ++i) {
    if (auto entry = EntryOf(lines_[i])) entries.push_back(std::move(*entry));
  }
  return entries;
}

std::optional<std::string> Profile::Value(std::string_view section, std::string_view key) const {
  const auto index = FindKey(section, key);
  if (!index) return std::nullopt;
  // FindKey returns only lines that EntryOf can read, so there is an entry here.
  return EntryOf(lines_[*index])->value;
}

void Profile::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string line = Format("%s=%s", key, value);
  const auto index = FindKey(section, key);
  if (!index) return AddLine(section, line);
  // Erasing and then inserting at the same index keeps the key's place. Of repeated keys, only the
  // first is replaced.
  lines_.erase(lines_.begin() + *index);
  InsertLine(*index, line);
}

void Profile::AddLine(std::string_view section, std::string_view line) {
  if (!FindSection(section)) InsertLine(lines_.size(), Format("[%s]", section));
  // Looked up after the header may have been added. With the header at 0, an entry at 1, a blank
  // line at 2 and the next header at 3, the range is 1 to 3 and the new line goes in at 2, ahead
  // of the blank one.
  const Range range = *FindSection(section);
  size_t index = range.end;
  while (index > range.begin && !EntryOf(lines_[index - 1])) --index;
  InsertLine(index, line);
}

void Profile::Remove(std::string_view section, std::string_view key) {
  if (const auto index = FindKey(section, key)) lines_.erase(lines_.begin() + *index);
}

std::string Profile::Text() const {
  std::string text;
  for (const std::string& line : lines_) text += line;
  return text;
}

// The first section of that name counts; a later one of the same name is not reached.
std::optional<Profile::Range> Profile::FindSection(std::string_view section) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    const auto header = HeaderOf(lines_[i]);
    if (!header || !EqualsNoCase(*header, section)) continue;
    size_t end = i + 1;
    while (end < lines_.size() && !HeaderOf(lines_[end])) ++end;
    return Range{i + 1, end};
  }
  return std::nullopt;
}

std::optional<size_t> Profile::FindKey(std::string_view section, std::string_view key) const {
  const Range range = FindSection(section).value_or(Range{});
  for (size_t i = range.begin; i < range.end; ++i) {
    const auto entry = EntryOf(lines_[i]);
    if (entry && EqualsNoCase(entry->key, key)) return i;
  }
  return std::nullopt;
}

void Profile::InsertLine(size_t index, std::string_view line) {
  // The last line of a file may lack its line end, and the new text would otherwise run on from
  // it.
  if (index > 0 && !lines_[index - 1].ends_with('\n')) lines_[index - 1] += kLineEnd;
  lines_.insert(lines_.begin() + index, std::string(line).append(kLineEnd));
}

}  // namespace platform
