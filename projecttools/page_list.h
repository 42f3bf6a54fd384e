// The names of a project's pages, which the netlist refers to by their position from 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/result.h"
#include "platform/system/user.h"

namespace projecttools {

using PageList = std::vector<std::string>;

// The pages, or what to tell the user.
using PageListResult = platform::Result<PageList, platform::Message>;

inline constexpr std::string_view kNoMemoryForPages = "Not Enough Memory for DRC Page Link List";

PageListResult ReadProjectPages(std::string_view project_path,
                                std::string_view no_memory = kNoMemoryForPages);

// In a rules report each line that is not indented is a page, named from its first * or blank on.
PageListResult ReadReportPages(std::string_view report_path);

std::optional<std::string_view> FindPageName(const PageList& pages, int64_t number);

// For a report line: the page's name or, when it has none, its number.
std::string ShownPageName(const PageList& pages, int64_t number);

}  // namespace projecttools
