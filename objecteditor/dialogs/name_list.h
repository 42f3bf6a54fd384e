// The dialogs in which an object of the open library is picked by its name.
#pragma once

#include <string>
#include <vector>

#include "objecteditor/library/library_access.h"

namespace objecteditor {

struct NameChoice {
  enum Kind { kNone, kExisting, kNew };
  Kind kind = kNone;
  std::string name;
};

struct NameListDialog {
  std::string title;
  int list_id;
  int ok_id;
  int cancel_id;
  // Without this button a right click cancels. With it, it asks for a new object.
  int new_id = 0;
  std::string new_text;
  // Their names are listed one kind after the other.
  std::vector<LibraryObjectKind> kinds;
  bool in_capitals = false;
};

extern const NameListDialog PICK_SYMBOL;
extern const NameListDialog SYMBOL_LIST;
extern const NameListDialog TEMPLATE_LIST;
extern const NameListDialog COMPONENT_LIST;

// `row` is selected at first, and becomes the row chosen. The name is that row's first word, and is
// empty when there is no such row.
NameChoice RunNameList(const NameListDialog& list, LibraryAccess& library, size_t& row);

}  // namespace objecteditor
