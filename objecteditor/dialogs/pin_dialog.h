// The dialog that defines the next pin of a template.
#pragma once

#include "objecteditor/model/pin.h"
#include "platform/system/user.h"

namespace objecteditor {

// Starts from `choices` and, unless it is cancelled, leaves in them a pin whose name is new.
bool RunPinDialog(PinChoices& choices, const TemplateParts& parts, platform::User& user);

}  // namespace objecteditor
