/*
 * Passes questions and writes on to the open library and shows each failure to the user once, on
 * its way back to the caller. An error therefore stays distinct from a plain "no" or an empty
 * list.
 */
#include "objecteditor/library/library_access.h"

#include "platform/system/format.h"

namespace objecteditor {

LibraryResult<bool> LibraryAccess::Exists(LibraryObjectKind kind, std::string_view name) {
  return Reported(library_.Exists(kind, name));
}

LibraryResult<std::vector<std::string>> LibraryAccess::CollectIndexNames(LibraryObjectKind kind) {
  auto entries = Reported(library_.LiveEntries(kind));
  if (!entries) return entries.Error();
  std::vector<std::string> names;
  for (libstore::IndexEntry& entry : *entries) names.push_back(std::move(entry.name));
  return names;
}

bool LibraryAccess::MayWrite(LibraryObjectKind kind, std::string_view name) {
  // Indexed by the value of LibraryObjectKind, so the words must keep the order of that enum.
  constexpr const char* kKindWords[] = {"Component", "Multiple", "Template",
                                        "Symbol",    "Label",    "Connector"};
  const auto taken = Exists(kind, name);
  // Without knowing whether the name is taken, nothing may be overwritten; the user has already
  // seen the error.
  if (!taken) return false;
  return !*taken || user_.Confirm({platform::Format("This %s Already Exists. OverWrite?",
                                                    kKindWords[static_cast<int>(kind)]),
                                   platform::Icon::Question, std::string(name)});
}

void LibraryAccess::Report(libstore::LibraryError error) const {
  user_.Tell(libstore::LibraryErrorMessage(error, Path()));
}

}  // namespace objecteditor
