// The dialog for the EditorPreferences.
#pragma once

#include "objecteditor/model/preferences.h"
#include "platform/desktop/boxes.h"

namespace objecteditor {

// Says whether it was confirmed with a change to something that is drawn. A colour takes effect as
// soon as it is picked, and stays even when the dialog is cancelled.
bool RunPreferencesDialog(EditorPreferences& preferences, platform::CustomColors& custom_colors);

}  // namespace objecteditor
