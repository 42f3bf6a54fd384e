/*
 * Reads the list of configured libraries and searches it in order for a template or a multiple.
 * The two lists run in parallel: messages name a library from names_, and files_ says what to
 * open. Lookup opens library n, asks it for the record and lets it close before going on to the
 * next.
 */
#include "libstore/configured_libraries.h"

#include "platform/system/paths.h"
#include "platform/system/profile.h"
#include "platform/system/text.h"

namespace libstore {
namespace {

// "parts" becomes "parts.ldx", while "PARTS.LDX" and "parts.ldx.old" stay as they are.
std::string FileOf(std::string_view name) {
  return std::string(name) + (platform::Contains(platform::ToUpper(name), ".LDX") ? "" : ".ldx");
}

ParmXY::Placement PlacementOf(const TextAttribute& text) { return {text.position, text.height}; }

}  // namespace

LibraryResult<Library> OpenPartLibrary(std::string_view name) {
  return Library::Open(FileOf(name), platform::Access::ReadOnly);
}

platform::FileResult<ConfiguredLibraries> ConfiguredLibraries::ReadLibrarySettings(
    std::string_view folder) {
  const auto profile = platform::Profile::Load();
  if (!profile) return profile.Error();
  std::vector<std::string> names;
  std::vector<std::string> files;
  for (auto& entry : profile->Entries(kLibrariesSection)) {
    // The value must be anchored before the next line moves it away.
    files.push_back(platform::Anchored(entry.value, folder));
    names.push_back(std::move(entry.value));
  }
  return ConfiguredLibraries(std::move(names), std::move(files));
}

template <LibraryRecord Record>
ConfiguredLibraries::Found<Record> ConfiguredLibraries::Lookup(std::string_view name) const {
  for (size_t n = 0; n < names_.size(); ++n) {
    auto library = ConfiguredLibraryHandle(n);
    // Only a failure to open passes on to the next library; a damaged one ends the search with a
    // message.
    if (!library && library.Error() == LibraryError::Open) continue;
    auto record = library ? library->Lookup<Record>(name) : library.Error();
    if (!record) return LibraryErrorMessage(record.Error(), FileOf(names_[n]));
    // An empty result, for a missing or deleted name, lets the search go on.
    if (*record) return std::move(*record);
  }
  return std::optional<Record>();
}

LibraryResult<Library> ConfiguredLibraries::ConfiguredLibraryHandle(size_t n) const {
  return OpenPartLibrary(files_.at(n));
}

// The template's body is in this file, so a record type needs an instantiation here before other
// files can link to it.
template ConfiguredLibraries::Found<TemplateRecord> ConfiguredLibraries::Lookup(
    std::string_view) const;
template ConfiguredLibraries::Found<MultipleRecord> ConfiguredLibraries::Lookup(
    std::string_view) const;

ConfiguredLibraries::Found<ParmXY> ConfiguredLibraries::FindTemplateParmXY(
    std::string_view template_name) const {
  const auto found = Lookup<TemplateRecord>(template_name);
  if (!found) return found.Error();
  if (!*found) return std::optional<ParmXY>();
  const TemplateRecord& record = **found;
  ParmXY result{record.corner1, record.corner2, PlacementOf(record.type), PlacementOf(record.refd)};
  for (size_t i = 0; i < result.params.size(); ++i) {
    result.params[i] = PlacementOf(record.params[i]);
  }
  return std::optional(result);
}

}  // namespace libstore
