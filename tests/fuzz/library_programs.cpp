// A part library (.LDX) as the object editor and the library manager take it: every drawing loaded
// and saved again, every component read, and the library decompiled and compressed.

#include "libmanager/compress.h"
#include "libmanager/decompile.h"
#include "objecteditor/library/component_data.h"
#include "objecteditor/library/stored_drawing.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using objecteditor::LibraryObjectKind;

// A kind whose names cannot be collected gives an empty list, so the loops in Edit pass over it
// and go on to the next kind.
std::vector<std::string> NamesOf(objecteditor::LibraryAccess& library, LibraryObjectKind kind) {
  auto names = library.CollectIndexNames(kind);
  return names ? std::move(*names) : std::vector<std::string>();
}

// Works on its own copy of the bytes in memory, so what it saves does not reach the parts.ldx that
// Manage opens. Each list of names is complete before its loop starts, and saving a drawing does
// not alter the list being walked.
void Edit(std::string_view bytes, platform::User& user) {
  using namespace objecteditor;
  platform::MemoryFile memory{std::string(bytes)};
  LibraryAccess library(libstore::Library::InMemory(memory), user);
  for (const std::string& name : NamesOf(library, LibraryObjectKind::SYMBOL)) {
    if (const auto drawing = LoadSymbolDrawing(library, name)) SaveSymbol(library, *drawing, name);
  }
  for (const std::string& name : NamesOf(library, LibraryObjectKind::TEMPLATE)) {
    if (const auto drawing = LoadTemplateDrawing(library, name)) {
      SaveTemplate(library, *drawing, name);
    }
  }
  for (const auto kind : {LibraryObjectKind::COMPONENT, LibraryObjectKind::MULTIPLE}) {
    for (const std::string& name : NamesOf(library, kind)) ReadComponent(library, name);
  }
}

void Manage(platform::User& user) {
  libmanager::Workspace workspace{user};
  if (!workspace.a.Open(user, "parts.ldx")) return;
  libmanager::DecompileLibrary(workspace, "out.lib");
  libmanager::CompressLibrary(workspace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Example& example = fuzz::Example::Get();
  example.GoTo("libs");
  // Replaces whatever the previous input left under this name, so no Restore is needed.
  example.Put("parts.ldx", fuzz::AsText(data, size));
  fuzz::AgreeableUser user;
  Edit(fuzz::AsText(data, size), user);
  Manage(user);
  return 0;
}
