// The bill as pages to be printed (.BOM).
#pragma once

#include <string>

#include "platform/system/user.h"
#include "projecttools/bom/bill.h"
#include "projecttools/bom/bom_settings.h"

namespace projecttools {

// Tells the user of a designator that is too long for its field. That item's list ends there.
std::string WriteBomText(const Bill& bill, const BomSettings& settings, platform::User& user);

}  // namespace projecttools
