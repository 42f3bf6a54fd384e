#include "objecteditor/library/component_data.h"

#include "platform/system/format.h"

namespace objecteditor {
namespace {

using libstore::Library;
using libstore::LibraryObjectKind;
using platform::Icon;
using platform::User;

constexpr char kDefaultPrefix[] = "U";
constexpr int16_t kMultipleValue = 1000;
constexpr char kSwapGroup = 1;

template <typename T>
bool Succeeded(const libstore::LibraryResult<T>& result, const Library& library, User& user) {
  if (!result) user.Tell(libstore::LibraryErrorMessage(result.Error(), library.Path()));
  return static_cast<bool>(result);
}

bool PrefixFits(const ComponentData& data, User& user) {
  if (data.prefix.size() <= libstore::kMaxPrefixLength) return true;
  user.Tell({platform::Format("The Ref Designator Prefix may have at most %d characters",
                              libstore::kMaxPrefixLength),
             Icon::Information, "Please Note"});
  return false;
}

bool MayWrite(Library& library, LibraryObjectKind kind, const std::string& name,
              const char* overwrite_question, User& user) {
  const auto exists = library.Exists(kind, name);
  return Succeeded(exists, library, user) &&
         (!*exists || user.Confirm({overwrite_question, Icon::Question, name}));
}

bool HasTemplate(Library& library, const std::string& name, User& user) {
  const auto exists = library.Exists(LibraryObjectKind::TEMPLATE, name);
  if (!Succeeded(exists, library, user)) return false;
  if (!*exists) user.Tell({"Invalid Template Name", Icon::Stop, name});
  return *exists;
}

template <typename Record>
bool Write(Library& library, Record record, User& user) {
  if (record.prefix.empty()) record.prefix = kDefaultPrefix;
  return Succeeded(library.Append(record, libstore::DuplicateRule::Replace), library, user);
}

}  // namespace

std::optional<ComponentData> ReadComponent(Library& library, const std::string& name, User& user) {
  ComponentData data;
  const auto component = library.Lookup<libstore::ComponentRecord>(name);
  if (!Succeeded(component, library, user)) return std::nullopt;
  if (*component) {
    data = {**component, (*component)->template_name};
  } else {
    const auto multiple = library.Lookup<libstore::MultipleRecord>(name);
    if (!Succeeded(multiple, library, user)) return std::nullopt;
    if (*multiple) data = {**multiple, {}, (*multiple)->sections};
  }
  data.name = name;
  return data;
}

bool SetSectionCount(ComponentData& data, int64_t count, User& user) {
  if (count < 2) return true;
  if (count > INT16_MAX) {
    user.Tell({"The Number of Sections is too large", Icon::Information, "Please Note"});
    return false;
  }
  for (int64_t position = std::ssize(data.sections); position < count; ++position) {
    data.sections.push_back({.id = std::string(1, static_cast<char>('a' + position))});
  }
  data.sections.resize(count);
  return true;
}

std::optional<std::vector<PinOverrideEntry>> ReadTemplatePins(Library& library,
                                                              std::string_view template_name,
                                                              User& user) {
  const auto record = library.Lookup<libstore::TemplateRecord>(template_name);
  if (!Succeeded(record, library, user) || !*record) return std::nullopt;
  std::vector<PinOverrideEntry> pins;
  for (const libstore::TemplatePin& pin : (*record)->pins) {
    if (pin.variable) pins.push_back({.name = pin.name, .label = pin.label});
  }
  return pins;
}

void FitOverrides(SectionData& section, const std::vector<PinOverrideEntry>& pins) {
  std::vector<PinOverrideEntry>& overrides = section.overrides;
  if (overrides.size() > pins.size()) overrides.clear();
  overrides.insert(overrides.end(), pins.begin() + std::ssize(overrides), pins.end());
}

bool SaveComponent(Library& library, const ComponentData& data, User& user) {
  return PrefixFits(data, user) &&
         MayWrite(library, LibraryObjectKind::COMPONENT, data.name,
                  "This Component Already Exists. OverWrite?", user) &&
         HasTemplate(library, data.template_name, user) &&
         Write(library, libstore::ComponentRecord{data, data.template_name}, user);
}

bool SaveMultiple(Library& library, const ComponentData& data, User& user) {
  if (!PrefixFits(data, user) || !MayWrite(library, LibraryObjectKind::MULTIPLE, data.name,
                                           "This Multiple Already Exists. OverWrite?", user)) {
    return false;
  }
  libstore::MultipleRecord record{data, kMultipleValue, data.sections};
  for (SectionData& section : record.sections) {
    if (!HasTemplate(library, section.template_name, user)) return false;
    for (PinOverrideEntry& pin : section.overrides) pin.swap_group = kSwapGroup;
  }
  return Write(library, std::move(record), user);
}

}  // namespace objecteditor
