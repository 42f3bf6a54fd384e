/*
 * Moves a part between the library's records and the ComponentData that the editor works on, and
 * keeps its sections and pin overrides in step with the counts and templates chosen. Reading tries
 * the component records before the multiples. Saving runs its checks first and writes last, so a
 * part that fails one leaves the library as it was.
 */
#include "objecteditor/library/component_data.h"

#include "platform/system/format.h"
#include "platform/system/text.h"

namespace objecteditor {
namespace {

using platform::Icon;
using platform::User;

constexpr char kDefaultPrefix[] = "U";
constexpr int16_t kMultipleValue = 1000;
constexpr char kSwapGroup = 1;

bool PrefixFits(const ComponentData& data, User& user) {
  if (data.prefix.size() <= libstore::kMaxPrefixLength) return true;
  user.Tell({platform::Format("The Ref Designator Prefix may have at most %d characters",
                              libstore::kMaxPrefixLength),
             Icon::Information, "Please Note"});
  return false;
}

bool HasTemplate(LibraryAccess& library, const std::string& name) {
  // A failed lookup has already been reported by LibraryAccess, so only a definite "no" gets a
  // message here.
  const auto exists = library.Exists(LibraryObjectKind::TEMPLATE, name);
  if (exists && !*exists) library.User().Tell({"Invalid Template Name", Icon::Stop, name});
  return exists && *exists;
}

template <typename Record>
bool Write(LibraryAccess& library, Record record) {
  // `record` is a copy, so the default prefix reaches the library but not the part being edited.
  if (record.prefix.empty()) record.prefix = kDefaultPrefix;
  return library.Write(record);
}

}  // namespace

void TakeField(std::string_view field, std::string& text) {
  if (field != text) text = platform::Trim(field);
}

std::optional<ComponentData> ReadComponent(LibraryAccess& library, const std::string& name) {
  ComponentData data;
  // The result has two layers: the outer one is false when reading failed, the inner one when the
  // name has no record. Only the second case goes on to the multiples.
  const auto component = library.Read<libstore::ComponentRecord>(name);
  if (!component) return std::nullopt;
  if (*component) {
    data = {**component, (*component)->template_name};
  } else {
    const auto multiple = library.Read<libstore::MultipleRecord>(name);
    if (!multiple) return std::nullopt;
    if (*multiple) data = {**multiple, {}, (*multiple)->sections};
  }
  // Set last, because the assignments above replace the whole of `data`, and a new part needs its
  // name as well.
  data.name = name;
  return data;
}

bool SetSectionCount(ComponentData& data, int64_t count, User& user) {
  if (count < 2) return true;
  if (count > INT16_MAX) {
    user.Tell({"The Number of Sections is too large", Icon::Information, "Please Note"});
    return false;
  }
  // New sections are named by position: going from 2 to 4 adds "c" and "d". When the count
  // shrinks, the loop does nothing and the resize drops the sections at the end with their
  // overrides.
  for (int64_t position = std::ssize(data.sections); position < count; ++position) {
    data.sections.push_back({.id = std::string(1, static_cast<char>('a' + position))});
  }
  data.sections.resize(count);
  return true;
}

std::vector<std::string> LoadTemplateNames(LibraryAccess& library) {
  auto names = library.CollectIndexNames(LibraryObjectKind::TEMPLATE);
  if (!names) return {};
  for (std::string& name : *names) name = platform::ToUpper(name);
  return std::move(*names);
}

std::optional<std::vector<PinOverrideEntry>> ReadTemplatePins(LibraryAccess& library,
                                                              std::string_view template_name) {
  const auto record = library.Read<libstore::TemplateRecord>(template_name);
  // An empty list, by contrast, means that the template exists but has no variable pins.
  if (!record || !*record) return std::nullopt;
  std::vector<PinOverrideEntry> pins;
  for (const libstore::TemplatePin& pin : (*record)->pins) {
    if (pin.variable) pins.push_back({.name = pin.name, .label = pin.label});
  }
  return pins;
}

void FitOverrides(SectionData& section, const std::vector<PinOverrideEntry>& pins) {
  std::vector<PinOverrideEntry>& overrides = section.overrides;
  // Overrides and pins are matched by position, not by name. With 2 overrides and 3 pins, the two
  // stay and the third pin is copied; with 3 overrides and 2 pins, both are copied anew. Clearing
  // also keeps the start of the copied range from passing its end.
  if (overrides.size() > pins.size()) overrides.clear();
  overrides.insert(overrides.end(), pins.begin() + std::ssize(overrides), pins.end());
}

bool SaveComponent(LibraryAccess& library, const ComponentData& data) {
  // The order matters: each step runs only if the one before it succeeded, and the write comes
  // last.
  return PrefixFits(data, library.User()) &&
         library.MayWrite(LibraryObjectKind::COMPONENT, data.name) &&
         HasTemplate(library, data.template_name) &&
         Write(library, libstore::ComponentRecord{data, data.template_name});
}

bool SaveMultiple(LibraryAccess& library, const ComponentData& data) {
  if (!PrefixFits(data, library.User())) return false;
  if (!library.MayWrite(LibraryObjectKind::MULTIPLE, data.name)) return false;
  libstore::MultipleRecord record{data, kMultipleValue, data.sections};
  // Works on the record's own copy of the sections, so the swap group set here does not show up in
  // `data`.
  for (SectionData& section : record.sections) {
    if (!HasTemplate(library, section.template_name)) return false;
    for (PinOverrideEntry& pin : section.overrides) pin.swap_group = kSwapGroup;
  }
  return Write(library, std::move(record));
}

}  // namespace objecteditor
