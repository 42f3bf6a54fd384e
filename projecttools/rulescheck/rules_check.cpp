/*
 * Reads the page names from the rules report, checks the netlist with them at hand, then appends
 * the findings to that same report and shows it. A report or netlist that can't be read ends the
 * run before anything is appended.
 */
#include "projecttools/rulescheck/rules_check.h"

#include "platform/system/files.h"
#include "projecttools/rulescheck/rules.h"

namespace projecttools {
namespace {

using platform::User;

// None after a message.
std::optional<std::string> CheckNetlist(std::string_view path, const PageList& pages, User& user) {
  // Changed between the two checks, so that the message sent when memory runs out fits the check
  // that was running.
  std::string_view no_memory = "Not Enough Memory for DRC Refd Link List";
  const auto check = [&]() -> std::optional<std::string> {
    const auto text = ReadInput(path, user);
    if (!text) return std::nullopt;
    NetlistReader netlist(*text);
    // Parts before nets: both checks read on from where the shared reader stands, and the net
    // check would pass over unread parts.
    std::string results = CheckPartRules(netlist, pages);
    no_memory = "Not Enough Memory for DRC Net Link List";
    results += CheckNetRules(netlist, pages);
    return platform::WithLineEnds(results);
  };
  return platform::UnlessOutOfMemory(check, [&] { user.Tell({std::string(no_memory)}); });
}

// In place: the report may be another user's, in a folder that the runner may not write.
bool AppendResults(std::string_view report_path, std::string_view results,
                   std::string_view netlist_path, User& user) {
  const auto appended = platform::IsSameFile(report_path, netlist_path)
                            ? platform::FileError::Open
                            : platform::AppendToFile(report_path, results);
  if (!appended) user.Tell(platform::FileErrorMessage(appended.Error(), report_path));
  return static_cast<bool>(appended);
}

}  // namespace

bool RunDesignRulesCheck(const Arguments& arguments, User& user) {
  const std::string& report_path = arguments[0];
  const std::string& netlist_path = arguments[1];
  const auto pages = ReadReportPages(report_path);
  if (!pages) {
    user.Tell(pages.Error());
    return false;
  }
  const auto results = CheckNetlist(netlist_path, *pages, user);
  if (!results) return false;
  const bool written = AppendResults(report_path, *results, netlist_path, user);
  // Shown even when appending failed, though the run then still returns false.
  const bool shown = ViewFile(report_path, user, "NOTEPAD WinExec failed; error code = %d");
  return written && shown;
}

}  // namespace projecttools
