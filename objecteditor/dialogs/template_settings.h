// The two settings of a template that have a dialog of their own. Each says whether it was set.
#pragma once

#include "objecteditor/library/library_access.h"
#include "objecteditor/model/drawing.h"

namespace objecteditor {

bool SetDeMorganEquivalent(TemplateParts& parts, LibraryAccess& library);
bool SetExternalReference(TemplateParts& parts, platform::User& user);

}  // namespace objecteditor
