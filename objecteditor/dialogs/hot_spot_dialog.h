// The dialog that lists a template's pins and deletes them.
#pragma once

#include <functional>

#include "objecteditor/model/drawing.h"
#include "platform/system/user.h"

namespace objecteditor {

// `delete_pin` has to take the pin at that index out of the drawing's pin table.
void RunHotSpotDialog(const Drawing& drawing, platform::User& user,
                      const std::function<void(size_t)>& delete_pin);

}  // namespace objecteditor
