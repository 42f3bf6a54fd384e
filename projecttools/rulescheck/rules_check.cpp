#include "projecttools/rulescheck/rules_check.h"

#include "projecttools/rulescheck/rules.h"

namespace projecttools {
namespace {

using platform::User;

// None after a message.
std::optional<std::string> CheckNetlist(std::string_view path, const PageList& pages, User& user) {
  std::string_view no_memory = "Not Enough Memory for DRC Refd Link List";
  const auto check = [&]() -> std::optional<std::string> {
    const auto text = ReadInput(path, user);
    if (!text) return std::nullopt;
    NetlistReader netlist(*text);
    std::string results = CheckPartRules(netlist, pages);
    no_memory = "Not Enough Memory for DRC Net Link List";
    results += CheckNetRules(netlist, pages);
    return platform::WithLineEnds(results);
  };
  return platform::UnlessOutOfMemory(check, [&] { user.Tell({std::string(no_memory)}); });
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
  auto report = ReadInput(report_path, user);
  const bool written =
      report && WriteOutput(report_path, report->append(*results), {netlist_path}, user);
  const bool shown = ViewFile(report_path, user, "NOTEPAD WinExec failed; error code = %d");
  return written && shown;
}

}  // namespace projecttools
