// From the netlist file to the file of one of the five forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/user.h"
#include "projecttools/bom/bom_settings.h"

namespace projecttools {

enum class BomForm { Text, Worksheet, Dbase, FixedColumn, Delimited };

// Reads the netlist and the format afresh, and writes beside the netlist. Gives the file's path,
// or none after a message.
std::optional<std::string> MakeBomOutput(BomForm form, std::string_view netlist_path,
                                         const BomSettings& settings, platform::User& user);

}  // namespace projecttools
