// A component or a multiple while it is being edited, and its way out of the library and back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "objecteditor/library/library_access.h"

namespace objecteditor {

using PinOverrideEntry = libstore::PinOverride;
using SectionData = libstore::SectionRecord;

struct ComponentData : libstore::PartTexts {
  std::string template_name;
  std::vector<SectionData> sections;  // a part that has any is a multiple
};

// Takes what a field holds, trimmed. A text that the user has not changed stays as it was read.
void TakeField(std::string_view field, std::string& text);

// A component hides a multiple of the same name, and a name that is neither gives an empty part.
// None, after a message, when the library cannot be read.
std::optional<ComponentData> ReadComponent(LibraryAccess& library, const std::string& name);

// Adds or drops sections at the end; a count below 2 changes nothing. False, after a message, when
// a library could not hold so many.
bool SetSectionCount(ComponentData& data, int64_t count, platform::User& user);

// In capitals, in index order.
std::vector<std::string> LoadTemplateNames(LibraryAccess& library);

// The names and labels of a template's variable pins. None when there is no such template or, after
// a message, when it cannot be read.
std::optional<std::vector<PinOverrideEntry>> ReadTemplatePins(LibraryAccess& library,
                                                              std::string_view template_name);

// Gives the section one override for each of `pins`; a new one repeats its pin. Overrides that
// outnumber the pins were made for another template, and all start afresh.
void FitOverrides(SectionData& section, const std::vector<PinOverrideEntry>& pins);

// Whether the part was written. If it was not, the user has declined or been told why.
bool SaveComponent(LibraryAccess& library, const ComponentData& data);
bool SaveMultiple(LibraryAccess& library, const ComponentData& data);

}  // namespace objecteditor
