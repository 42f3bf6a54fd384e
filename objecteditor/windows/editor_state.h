// What the editor remembers for as long as it runs, and all its windows share.
#pragma once

#include <memory>

#include "objecteditor/dialogs/array_copy.h"
#include "objecteditor/library/library_access.h"
#include "objecteditor/model/pin.h"
#include "objecteditor/model/preferences.h"
#include "objecteditor/model/text.h"
#include "platform/desktop/boxes.h"

namespace objecteditor {

// The rows last chosen in the lists of the component editor.
struct ComponentRows {
  size_t component_list = 0;
  size_t template_list = 0;
  size_t value_list = 0;
};

struct EditorState {
  EditorState() { custom_colors.fill(kWhite); }

  // Null when none is open. The windows that work on it are closed before it is.
  std::unique_ptr<LibraryAccess> library;

  EditorPreferences preferences;
  DrawingAttributes attributes;
  platform::CustomColors custom_colors;

  // What the dialogs offer again.
  size_t symbol_row = 0;
  size_t template_row = 0;
  ComponentRows component_rows;
  PinChoices pin_choices;
  ArrayCopyParameters array_copy;
  int polygon_sides = 3;
  int16_t text_height = kUsualTextHeight;

  // For the titles of untitled windows.
  int symbol_windows_opened = 0;
  int template_windows_opened = 0;
  int component_windows_opened = 0;
};

}  // namespace objecteditor
