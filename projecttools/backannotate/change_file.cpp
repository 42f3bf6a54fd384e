/*
 * Reads the whole file, looks for the change-order marker and hands the text to one of two
 * readers, which both yield the same kind of tree. Bad entries go to the shared Problems and
 * reading goes on, while a file that can't be read ends the work at once.
 */
#include "projecttools/backannotate/change_file.h"

#include "platform/system/format.h"
#include "platform/system/text.h"
#include "projecttools/backannotate/change_order.h"
#include "projecttools/pcb_package.h"

namespace projecttools {
namespace {

using namespace platform;

// What follows the marker of a change order; none for any other file.
std::optional<std::string_view> AfterMarker(std::string_view text) {
  LineReader lines(text);
  std::string_view head = lines.Next().value_or("");
  std::string_view rest = lines.Rest();
  // The marker may start the first line or, when that line is empty or begins with white space, be
  // the first word on the lines after it.
  if (head.empty() || Contains(kWhiteSpace, head.substr(0, 1))) head = TakeWord(rest, kWhiteSpace);
  if (!head.starts_with(kChangeOrderMarker)) return std::nullopt;
  return rest;
}

WasIsTree ReadWasIsList(std::string_view text, Problems& problems) {
  constexpr std::string_view kSeparators = ", \t\r";
  WasIsTree tree;
  for (LineReader lines(text); const auto line = lines.Next();) {
    std::string_view rest = *line;
    const std::string_view was = TakeWord(rest, kSeparators);
    const std::string_view is = TakeWord(rest, kSeparators);
    // Blank lines pass silently, and words after the second are ignored.
    if (was.empty()) continue;
    if (is.empty()) {
      problems.Report({Format("ERROR - WAS/IS Entry Needs Two Names:\n %s", *line)});
    } else if (NamesSection(was) != NamesSection(is)) {
      problems.Report({Format("ERROR - WAS/IS Entry Has a Section on One Side Only:\n %s", *line)});
    } else {
      // Both names gave the same answer to NamesSection, so asking it of one is enough.
      tree.InsertWasIs(ToUpper(was), ToUpper(is), NamesSection(was));
    }
  }
  return tree;
}

}  // namespace

std::optional<ChangeFile> ReadChangeFile(std::string_view path, Problems& problems) {
  const auto text = ReadFile(path);
  if (!text) {
    problems.Report(FileErrorMessage(text.Error(), path));
    return std::nullopt;
  }
  if (const auto order = AfterMarker(*text)) {
    return ChangeFile{ReadChangeOrder(*order, problems), true};
  }
  return ChangeFile{ReadWasIsList(*text, problems)};
}

}  // namespace projecttools
