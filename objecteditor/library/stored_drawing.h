// Symbols and templates on their way from the library onto the page, and back.
#pragma once

#include "objecteditor/library/library_access.h"
#include "objecteditor/model/drawing.h"

namespace objecteditor {

// The top left corner of the drawing lands on (2000, 15000), and the stored origin becomes the
// insertion point. None, after a message, when the object can't be had.
std::optional<Drawing> LoadSymbolDrawing(LibraryAccess& library, const std::string& name);
std::optional<Drawing> LoadTemplateDrawing(LibraryAccess& library, const std::string& name);

// They ask before they replace an object, and say whether it was written.
bool SaveSymbol(LibraryAccess& library, const Drawing& drawing, const std::string& name);
bool SaveTemplate(LibraryAccess& library, const Drawing& drawing, const std::string& name);

// Gives the instances that show a symbol just saved its new drawing. Says whether there were any.
bool RefreshInstances(Drawing& drawing, SymbolCache& symbols, std::string_view saved_name);

}  // namespace objecteditor
