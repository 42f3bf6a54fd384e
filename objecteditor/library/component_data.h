// A component or a multiple while it is being edited, and its way out of the library and back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "libstore/library.h"
#include "platform/system/user.h"

namespace objecteditor {

using PinOverrideEntry = libstore::PinOverride;
using SectionData = libstore::SectionRecord;

struct ComponentData : libstore::PartTexts {
  std::string template_name;
  std::vector<SectionData> sections;  // a part that has any is a multiple
};

// A component hides a multiple of the same name, and a name that is neither gives an empty part.
// None, after a message, when the library cannot be read.
std::optional<ComponentData> ReadComponent(libstore::Library& library, const std::string& name,
                                           platform::User& user);

// Adds or drops sections at the end; a count below 2 changes nothing. False, after a message, when
// a library could not hold so many.
bool SetSectionCount(ComponentData& data, int64_t count, platform::User& user);

// The names and labels of a template's variable pins. None when there is no such template or, after
// a message, when it cannot be read.
std::optional<std::vector<PinOverrideEntry>> ReadTemplatePins(libstore::Library& library,
                                                              std::string_view template_name,
                                                              platform::User& user);

// Gives the section one override for each of `pins`; a new one repeats its pin. Overrides that
// outnumber the pins were made for another template, and all start afresh.
void FitOverrides(SectionData& section, const std::vector<PinOverrideEntry>& pins);

// Whether the part was written. If it was not, the user has declined or been told why.
bool SaveComponent(libstore::Library& library, const ComponentData& data, platform::User& user);
bool SaveMultiple(libstore::Library& library, const ComponentData& data, platform::User& user);

}  // namespace objecteditor
