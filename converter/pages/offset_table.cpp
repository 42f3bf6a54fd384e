/*
 * Reads the offset table line by line into entries keyed by template name and answers lookups from
 * them. Text from the folder or the user's choice is cut into words, and each line that begins
 * with a known keyword becomes one entry. A broken line is reported but doesn't stop the reading.
 */
#include "converter/pages/offset_table.h"

#include "converter/open_dialog.h"
#include "platform/system/format.h"
#include "platform/system/paths.h"
#include "platform/system/text.h"

namespace converter {
namespace {

using platform::Format;
using platform::TakeWord;

std::optional<std::string> TableText(std::string_view folder, platform::User& user) {
  if (auto text = platform::ReadFile(platform::JoinPath(folder, "PELIDOR.TBL"))) return *text;
  user.Tell({"Cannot Read Orentation Offset Table - PELIDOR.TBL"});
  const auto chosen =
      ChooseExistingFile(user, "Select the Offset Table", {"Offset Table(*.tbl)", "*.tbl"});
  if (!chosen) return std::nullopt;
  if (auto text = platform::ReadFile(*chosen)) return *text;
  user.Tell({Format("Cannot Read Orientation Offset Table\n%s\n", *chosen)});
  return std::nullopt;
}

// Takes one number off the front of the text. LeadingNumber only reads the value, so the
// characters are skipped here. "-50 100" gives -50 and leaves " 100". Without a number the text
// stays as it was.
bool TakeNumber(std::string_view& text, int64_t& value) {
  const auto number = platform::LeadingNumber(text);
  if (!number) return false;
  value = *number;
  text = platform::TrimLeft(text).substr(1);  // the sign or the first digit
  text = platform::TrimLeft(text, "0123456789");
  return true;
}

// False when the numbers break off. The rest of the entry then stays as it is.
bool ReadFields(std::string_view fields, OffsetTableEntry& entry) {
  // Eight numbers are required, an x and a y for each offset, before any option is looked at.
  for (WidePoint& offset : entry.offsets) {
    if (!TakeNumber(fields, offset.x) || !TakeNumber(fields, offset.y)) return false;
  }
  const std::string_view first_option = TakeWord(fields);
  entry.swap = first_option == "SWAP";
  // A second word is read only when the first isn't LITERAL, so "SWAP LITERAL" sets both flags.
  entry.literal = first_option == "LITERAL" || TakeWord(fields) == "LITERAL";
  return true;
}

}  // namespace

WidePoint OffsetTableEntry::OffsetFor(char orientation_digit) const {
  // Without this, '0' in a TTL entry would give -1 / 2, which is 0, and so pick the first offset.
  if (orientation_digit < '1') return {};
  // For TTL, '1' and '2' share index 0 and '7' and '8' share index 3. For a discrete part '4' is
  // index 3. Digits past the last offset give no offset.
  const size_t index = (orientation_digit - '1') / (type == TTL ? 2 : 1);
  return index < offsets.size() ? offsets[index] : WidePoint{};
}

std::optional<OffsetTable> OffsetTable::Read(std::string_view folder, platform::User& user) {
  const auto text = TableText(folder, user);
  if (!text) return std::nullopt;
  OffsetTable table;
  platform::LineReader lines(*text);
  for (int number = 1; const auto line = lines.Next(); ++number) {
    // Upper case lets keywords match however they are typed. Names are stored that way too, while
    // the lookup compares exactly.
    table.AddLine(platform::ToUpper(*line), number, user);
  }
  return table;
}

const OffsetTableEntry* OffsetTable::FindOffsetTableEntry(const std::string& template_name) const {
  const auto found = entries_.find(template_name);
  return found == entries_.end() ? nullptr : &found->second;
}

void OffsetTable::AddLine(std::string_view line, int line_number, platform::User& user) {
  const std::string_view keyword = TakeWord(line);
  // Other lines, blank ones among them, are passed over silently but still count in the line
  // numbers.
  if (keyword != "DISCRETE" && keyword != "TTL") return;
  const std::string name(TakeWord(line));
  OffsetTableEntry entry{keyword == "TTL" ? OffsetTableEntry::TTL : OffsetTableEntry::DISCRETE};
  if (!ReadFields(line, entry)) {
    user.Tell({Format("Not Enough Parms for Entry, Line %d\nKeyWord: %s   Template: %s  ",
                      line_number, keyword, name),
               platform::Icon::Warning, "ERRORS in PELIDOR.TBL"});
  }
  // A template listed twice keeps its first entry. A line that broke off is stored as well, with
  // zero for the offsets it didn't reach and no options.
  entries_.try_emplace(name, entry);
}

}  // namespace converter
