/*
 * Turns the bytes of a project file or a rules report into a list of page names, or into a message
 * saying why there is none. Both readers share one path through ReadPages and differ in the
 * decoder they pass. A page number from the netlist is then looked up in the list, counting from
 * 1.
 */
#include "projecttools/page_list.h"

#include <algorithm>
#include <utility>

#include "pagefiles/project_file.h"
#include "platform/system/files.h"
#include "platform/system/text.h"

namespace projecttools {
namespace {

using Decoder = std::optional<PageList> (*)(std::string_view bytes);

std::optional<PageList> DecodeReportPages(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\v\f";
  PageList pages;
  platform::LineReader lines(text);
  while (const auto line = lines.Next()) {
    if (line->substr(0, 1).find_first_of(kWhiteSpace) == 0) continue;
    // The name keeps the mark it starts at: MAIN* Power gives * Power. With neither mark nor blank
    // the start is held to the line's length, giving an empty name that still takes up a page
    // number.
    pages.emplace_back(line->substr(std::min(line->find_first_of("* "), line->size())));
  }
  return pages;
}

PageListResult ReadPages(std::string_view path, Decoder decode, std::string_view no_memory) {
  const auto read = [&]() -> std::optional<PageListResult> {
    const auto bytes = platform::ReadFile(path);
    if (!bytes) return FileErrorMessage(bytes.Error(), path);
    auto pages = decode(*bytes);
    if (!pages) return FileErrorMessage(platform::FileError::Read, path);
    return std::move(*pages);
  };
  return platform::UnlessOutOfMemory(read, [] {})
      .value_or(platform::Message{std::string(no_memory)});
}

}  // namespace

PageListResult ReadProjectPages(std::string_view project_path, std::string_view no_memory) {
  return ReadPages(project_path, pagefiles::DecodeProjectPages, no_memory);
}

PageListResult ReadReportPages(std::string_view report_path) {
  return ReadPages(report_path, DecodeReportPages, kNoMemoryForPages);
}

std::optional<std::string_view> FindPageName(const PageList& pages, int64_t number) {
  if (number < 1 || std::cmp_greater(number, pages.size())) return std::nullopt;
  return pages[number - 1];
}

std::string ShownPageName(const PageList& pages, int64_t number) {
  const auto name = FindPageName(pages, number);
  return name ? std::string(*name) : std::to_string(number);
}

}  // namespace projecttools
