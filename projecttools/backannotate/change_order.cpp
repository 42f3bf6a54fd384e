/*
 * Walks the text word by word: Read looks each word up in a table of section keywords, and
 * ReadSection groups the words that follow into entries of a fixed length until a word starts with
 * an asterisk. Renames and gate swaps go to ChangeLists in file order, which matters because later
 * changes build on earlier ones; the other known changes become messages. At the end the lists are
 * folded into one tree.
 */
#include "projecttools/backannotate/change_order.h"

#include <algorithm>
#include <array>

#include "platform/system/format.h"
#include "platform/system/text.h"
#include "projecttools/backannotate/change_lists.h"

namespace projecttools {
namespace {

using platform::Format;

// AddPart and AddPins are refused like Other, but their sections are laid out differently, so they
// need values of their own.
enum class Change { SwapGates, SwapPins, RenamePart, AddPart, AddPins, Other };

struct Section {
  std::string_view keyword;
  Change change;
  // Zero for *NET*, whose blocks vary in length and are read by ReadSignals.
  size_t entry_words;
  std::string_view refusal;  // takes the entry's words in their order
};

constexpr Section kSections[] = {
    {"*SWPGATES*", Change::SwapGates, 2},
    {"*SWPPINS*", Change::SwapPins, 2},
    {"*RENPART*", Change::RenamePart, 2},
    {"*JOINNETS*", Change::Other, 2, "Unable to join nets %s and %s\n"},
    {"*RENNET*", Change::Other, 2, "Unable to rename net %s to %s\n"},
    {"*DELPIN*", Change::Other, 2, "Unable to delete pin %s from net %s\n"},
    {"*PART*", Change::AddPart, 2, "Unable to add part %s of type %s\n"},
    {"*CHGPART*", Change::Other, 3, "Unable to change part %s of type %s to type %s\n"},
    {"*DELPART*", Change::Other, 2, "Unable to delete part %s of type %s\n"},
    {"*NET*", Change::AddPins},
};

const Section* FindSection(std::string_view keyword) {
  const auto found = std::ranges::find(kSections, keyword, &Section::keyword);
  return found == std::end(kSections) ? nullptr : found;
}

// The words of the file without its remarks. The end of the file is an empty word.
class Words {
 public:
  explicit Words(std::string_view text) : rest_(text) {}

  std::string_view Take() {
    const std::string_view word = Peek();
    rest_.remove_prefix(word.size());
    return word;
  }

  std::string_view Peek() {
    for (;; SkipRestOfLine()) {
      rest_ = platform::TrimLeft(rest_, kWhiteSpace);
      std::string_view ahead = rest_;
      const std::string_view word = platform::TakeWord(ahead, kWhiteSpace);
      // A remark runs to the end of its line wherever it starts, even in the middle of an entry.
      if (word != "*REMARK*") return word;
    }
  }

  bool AtEndOfSection() {
    const std::string_view word = Peek();
    // Unknown keywords end a section too, and Read then passes over their words one at a time.
    return word.empty() || word.starts_with('*');
  }

  // The line break stays and is later trimmed as white space. On a last line without one, find
  // gives npos and min stops at the end of the text.
  void SkipRestOfLine() { rest_.remove_prefix(std::min(rest_.find('\n'), rest_.size())); }

 private:
  std::string_view rest_;
};

struct Halves {
  std::string_view before;
  std::string_view after;
};

// None unless there is something on both sides of the first point.
std::optional<Halves> SplitAtPoint(std::string_view word) {
  // U1.A gives U1 and A; in U1.A.3 the second half is A.3.
  const size_t point = word.find('.');
  if (point == std::string_view::npos || point == 0 || point + 1 == word.size()) return {};
  return Halves{word.substr(0, point), word.substr(point + 1)};
}

class ChangeOrderReader {
 public:
  ChangeOrderReader(std::string_view text, Problems& problems)
      : words_(text), problems_(problems) {}

  WasIsTree Read() {
    for (std::string_view word; !(word = words_.Take()).empty();) {
      if (const Section* section = FindSection(word)) ReadSection(*section);
    }
    return lists_.Tree();
  }

 private:
  using Entry = std::array<std::string_view, 3>;

  void ReadSection(const Section& section) {
    if (section.change == Change::AddPins) return ReadSignals();
    if (section.change == Change::AddPart) words_.SkipRestOfLine();
    if (section.change == Change::RenamePart) lists_.BeginRenameSection();
    while (!words_.AtEndOfSection()) {
      Entry entry;
      size_t count = 0;
      // Entries are counted in words, not lines: U1 U2 U3 under *RENPART* renames U1 to U2 and
      // reports U3 as invalid, since the section ends before its second word.
      while (count < section.entry_words && !words_.AtEndOfSection()) {
        entry[count++] = words_.Take();
      }
      if (count < section.entry_words || !TakeEntry(section, entry)) ReportInvalid(section, entry);
    }
  }

  // False when a word lacks its point.
  bool TakeEntry(const Section& section, const Entry& entry) {
    switch (section.change) {
      case Change::SwapGates: return SwapGates(entry[0], entry[1]);
      case Change::SwapPins: return RefusePinSwap(entry[0], entry[1]);
      case Change::RenamePart:
        lists_.AddRename(std::string(entry[0]), std::string(entry[1]));
        break;
      // The third word is empty in sections whose entries have two.
      default: problems_.Report({Format(section.refusal, entry[0], entry[1], entry[2])});
    }
    return true;
  }

  bool SwapGates(std::string_view first_word, std::string_view second_word) {
    const auto first = SplitAtPoint(first_word);
    const auto second = SplitAtPoint(second_word);
    if (!first || !second) return false;
    // Only the first character after the point counts as the section letter; SplitAtPoint has made
    // sure that there is one.
    lists_.AddGateSwap({std::string(first->before), first->after[0]},
                       {std::string(second->before), second->after[0]});
    return true;
  }

  bool RefusePinSwap(std::string_view refd, std::string_view word) {
    const auto pins = SplitAtPoint(word);
    if (!pins) return false;
    // The entry U5 3.7 is reported as pins 3 and 7 on part U5.
    problems_.Report(
        {Format("Unable to swap pins %s and %s on part %s\n", pins->before, pins->after, refd)});
    return true;
  }

  void ReadSignals() {
    // Any word opens the first block, but an empty section must not swallow the next keyword.
    if (FindSection(words_.Peek())) return;
    do {
      // A block is an opening word, a net name, the rest of that line, which is skipped, and then
      // pins: *SIGNAL* GND 12 with U1.3 U2.4 below it gives two messages for GND.
      words_.Take();
      const std::string_view net = words_.Take();
      words_.SkipRestOfLine();
      while (!words_.AtEndOfSection()) {
        problems_.Report({Format("Unable to add pin %s to net %s\n", words_.Take(), net)});
      }
    } while (words_.Peek() == "*SIGNAL*");
  }

  void ReportInvalid(const Section& section, const Entry& entry) {
    const std::string words = Format("%s %s", entry[0], entry[1]);
    problems_.Report(
        {Format("ERROR - Invalid %s Entry:\n %s", section.keyword, platform::TrimRight(words))});
  }

  Words words_;
  Problems& problems_;
  ChangeLists lists_;
};

}  // namespace

WasIsTree ReadChangeOrder(std::string_view text, Problems& problems) {
  return ChangeOrderReader(text, problems).Read();
}

}  // namespace projecttools
