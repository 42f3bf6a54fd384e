// The bill as a table for other programs: a row an item, and no column for a Spaces field.
#pragma once

#include <optional>
#include <string>

#include "projecttools/bom/bill.h"

namespace projecttools {

// .WKS and .DBF. None when a count or a number is too large for its place in the file.
std::optional<std::string> WriteWorksheet(const Bill& bill);
std::optional<std::string> WriteDbaseTable(const Bill& bill);

// .SDF and .TXT.
std::string WriteFixedColumnText(const Bill& bill);
std::string WriteDelimitedText(const Bill& bill);

}  // namespace projecttools
