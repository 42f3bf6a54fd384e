/*
 * Answers questions about parts from the older libraries and about templates from the offset table
 * and the configured ones. Each answer is remembered, the missing ones included, so a name used
 * many times on a page is searched once. Older parts and missing templates are remembered for one
 * run, while placements found go into the memory that outlives it. Errors are reported to the
 * Conversion, and the caller just gets null or false.
 */
#include "converter/pages/part_sources.h"

#include "platform/system/format.h"
#include "platform/system/paths.h"
#include "platform/system/profile.h"

namespace converter {
namespace {

// A path with a drive or a leading separator is used as it is. Any other is returned unchanged
// when the design's folder doesn't hold it, and then counts from the current directory. The path
// must not be empty.
std::string Locate(const std::string& path, std::string_view design_folder) {
  if (platform::IsSeparator(path[0]) || !platform::SplitPath(path).drive.empty()) return path;
  const std::string beside_design = platform::JoinPath(design_folder, path);
  return platform::FileExists(beside_design) ? beside_design : path;
}

}  // namespace

bool PartSources::ReadLibrarySettings() {
  // Where the converter started, as before its dialogs moved the current directory.
  auto configured = libstore::ConfiguredLibraries::ReadLibrarySettings(memory_.table_folder);
  if (!configured) {
    conversion_.Fail(platform::FileErrorMessage(configured.Error(), platform::SettingsPath()));
    return false;
  }
  configured_ = std::move(*configured);
  return true;
}

bool PartSources::OpenLegacyLibraries(const LegacyConfig& config, std::string_view design_folder) {
  for (const std::string& path : config.library_paths) {
    if (path.empty()) continue;
    if (auto library = LegacyLibrary::Open(Locate(path, design_folder))) {
      // The order of the configuration is kept, as it decides which library wins when two hold the
      // same name.
      legacy_libraries_.push_back(std::move(*library));
    } else {
      conversion_.Fail({platform::Format("ERROR - Cannot Open Library\n%s", path)});
    }
  }
  return !conversion_.HasFailed();
}

const LegacyObject* PartSources::FindLegacyLibraryPart(std::string_view name) {
  auto known = parts_.find(name);
  // A part that isn't there is stored as an empty optional. The pointer returned stays valid while
  // other parts are added, because a map doesn't move its elements.
  if (known == parts_.end()) known = parts_.emplace(name, ReadPart(name)).first;
  return known->second ? &*known->second : nullptr;
}

const OffsetTableEntry* PartSources::FindOffsetTableEntry(const std::string& template_name) const {
  return memory_.offset_table ? memory_.offset_table->FindOffsetTableEntry(template_name) : nullptr;
}

const libstore::ParmXY* PartSources::FindPlacement(const std::string& template_name) {
  const auto known = memory_.placements.find(template_name);
  if (known != memory_.placements.end()) return &known->second;
  // This set belongs to one run, so a later conversion looks for the template again.
  if (missing_templates_.contains(template_name)) return nullptr;
  const auto placement =
      conversion_.WithMemory({"Not Enough memory for Parm XY Struct", platform::Icon::Information},
                             [&] { return ReadPlacement(template_name); });
  if (!placement) {
    missing_templates_.insert(template_name);
    return nullptr;
  }
  return conversion_.WithMemory({"Not Enough Memory for Offset Parm Link List"}, [&] {
    return &memory_.placements.emplace(template_name, *placement).first->second;
  });
}

std::optional<libstore::ParmXY> PartSources::ReadPlacement(const std::string& template_name) {
  const auto found = configured_.FindTemplateParmXY(template_name);
  if (found) return *found;
  // The caller then treats the template as missing, but the conversion has failed as well.
  conversion_.Fail(found.Error());
  return std::nullopt;
}

bool PartSources::HoldsLegacyLibraryPart(std::string_view name) {
  // A part already read, or known to be missing, needs no search. The answer below is kept apart
  // from parts_, where an empty entry would claim that the part doesn't exist.
  if (const auto known = parts_.find(name); known != parts_.end()) return bool(known->second);
  auto held = held_.find(name);
  if (held == held_.end()) held = held_.emplace(name, bool(LookupPart(name))).first;
  return held->second;
}

// The first library that holds the name. A damaged one fails the conversion.
std::optional<PartSources::Holder> PartSources::LookupPart(std::string_view name) {
  // After a failure the libraries are no longer searched, so none then doesn't mean that the part
  // is absent.
  if (conversion_.HasFailed()) return std::nullopt;
  for (const LegacyLibrary& library : legacy_libraries_) {
    const auto entry = library.LookupLegacyName(name);
    // Two levels of optional are told apart here. No outer value means the library couldn't be
    // read, and no inner value means it lacks the name, so the next one is tried.
    if (!entry) {
      conversion_.Fail(FileErrorMessage(platform::FileError::Read, library.Path()));
      return std::nullopt;
    }
    // The holder points into legacy_libraries_, so it must not be kept while libraries are still
    // being opened.
    if (entry->has_value()) return Holder{&library, entry->value()};
  }
  return std::nullopt;
}

std::optional<LegacyObject> PartSources::ReadPart(std::string_view name) {
  const auto holder = LookupPart(name);
  if (!holder) return std::nullopt;
  auto part = holder->library->ReadLegacyObject(holder->entry);
  if (!part) conversion_.Fail(FileErrorMessage(platform::FileError::Read, holder->library->Path()));
  return part;
}

}  // namespace converter
