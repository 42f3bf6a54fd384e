// The dialog in which the sections of a multiple get their templates and their own pin names.
#pragma once

#include "objecteditor/library/component_data.h"

namespace objecteditor {

// Shows the sections of `data` one at a time, from the first, until the user leaves the dialog.
// `template_row` is selected in its list of templates.
void EditSections(ComponentData& data, LibraryAccess& library, size_t template_row);

}  // namespace objecteditor
