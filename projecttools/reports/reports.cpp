/*
 * Builds a paged text report from one forward pass over the netlist: first the part sections by
 * designator, then the named nets with the pages they are on. Both reports write through one
 * ReportPages, which gathers the text and starts a new page when the current one is full.
 * RunReports loads the page names before this and offers to show the file afterwards.
 */
#include "projecttools/reports/reports.h"

#include <algorithm>
#include <vector>

#include "platform/system/format.h"
#include "platform/system/paths.h"
#include "projecttools/date_stamp.h"
#include "projecttools/netlist.h"
#include "projecttools/page_list.h"

namespace projecttools {
namespace {

using platform::AppendFormat;
using platform::User;

// Body lines only; the header that WriteReportPageHeader writes is not counted.
constexpr int kLinesPerPage = 48;
constexpr size_t kRuleLength = 75;
// Lower case, so a section without a gate letter differs from a real gate A.
constexpr char kNoGate = 'a';
constexpr std::string_view kUnnamedNet = "$$";

// Lays reports out on pages, each under a header.
class ReportPages {
 public:
  explicit ReportPages(std::string_view project_path)
      : design_(platform::ToUpper(platform::SplitPath(project_path).name)) {}

  // The title is kept as a view for the headers of later pages, so its text must outlive the
  // report. Page numbers start again from 1.
  void BeginReport(std::string_view title) {
    title_ = title;
    page_ = 0;
    WriteReportPageHeader();
  }

  void WriteLine(std::string_view pattern, const auto&... arguments) {
    // Tested before writing, so the 49th line opens a new page and a report of exactly 48 lines
    // gets no empty one.
    if (lines_ == kLinesPerPage) WriteReportPageHeader();
    AppendFormat(text_, pattern, arguments...);
    text_ += '\n';
    ++lines_;
  }

  std::string FileText() const { return platform::WithLineEnds(text_); }

 private:
  void WriteReportPageHeader() {
    const std::string rule(kRuleLength, '-');
    AppendFormat(text_, "\f\n\n\n%s\n", rule);
    AppendFormat(text_, "  %-29s      %s    PAGE  %d\n", title_, FormatDateStamp(), ++page_);
    AppendFormat(text_, "  %s  SCHEMATIC\n", design_);
    AppendFormat(text_, "%s\n\n\n\n", rule);
    lines_ = 0;
  }

  std::string design_;
  std::string_view title_;
  int page_ = 0;
  int lines_ = 0;
  std::string text_;
};

void WriteRefDesReport(NetlistReader& netlist, const PageList& pages, ReportPages& report) {
  report.BeginReport("REPORT REF. DES.");
  std::string_view previous;
  while (const PartBlock* part = netlist.NextPart()) {
    const auto [base, gate] = SplitGateLetter(part->designator);
    // The heading is written once for a run of sections: U1a and U1b share one for U1, but U1
    // after R5 gets another.
    if (base != previous) report.WriteLine("%-30s %s", base, part->type);
    report.WriteLine("%35s%c   * %s", "", gate.value_or(kNoGate), ShownPageName(pages, part->page));
    previous = base;
  }
}

void WriteLabelReport(NetlistReader& netlist, const PageList& pages, ReportPages& report) {
  report.BeginReport("REPORT LABEL");
  std::vector<int64_t> page_numbers;  // of one net, each once and in order
  while (const NetBlock* net = netlist.NextNet()) {
    if (net->name.starts_with(kUnnamedNet)) continue;
    page_numbers.clear();
    for (const NetPin& pin : net->pins) page_numbers.push_back(pin.page);
    // unique drops only neighbours that are equal, so sorting must come first: pages 3, 1, 3
    // become 1, 3.
    std::ranges::sort(page_numbers);
    page_numbers.erase(std::ranges::unique(page_numbers).begin(), page_numbers.end());
    report.WriteLine("%s", net->name);
    for (const int64_t page : page_numbers) {
      report.WriteLine("              * %s", ShownPageName(pages, page));
    }
  }
}

bool WriteReports(std::string_view project_path, const PageList& pages,
                  std::string_view netlist_path, std::string_view report_path, User& user) {
  const auto text = ReadInput(netlist_path, user);
  if (!text) return false;
  NetlistReader netlist(*text);
  ReportPages report(project_path);
  // The reports share one reader, and NextNet passes over parts that are left, so the part report
  // has to run first.
  WriteRefDesReport(netlist, pages, report);
  WriteLabelReport(netlist, pages, report);
  return WriteOutput(report_path, report.FileText(), {project_path, netlist_path}, user);
}

}  // namespace

bool RunReports(const Arguments& arguments, User& user) {
  const std::string& project_path = arguments[0];
  const std::string& netlist_path = arguments[1];
  const auto pages = ReadProjectPages(project_path);
  if (!pages) {
    user.Tell(pages.Error());
    return false;
  }
  const std::string report_path = platform::WithExtension(netlist_path, ".REP");
  const bool written = platform::UnlessOutOfMemory(
      [&] { return WriteReports(project_path, *pages, netlist_path, report_path, user); },
      [&] { user.Tell({"Not enough Memory for Page Link List"}); });
  // Asked after a failure too, when the report of an earlier run may still be of use.
  const bool shown = !user.Confirm({"Do you want to view the Report File?",
                                    platform::Icon::Information, "View Report File"}) ||
                     ViewFile(report_path, user);
  // Declining to view counts as success; a failed write or a failed view makes the run fail.
  return written && shown;
}

}  // namespace projecttools
