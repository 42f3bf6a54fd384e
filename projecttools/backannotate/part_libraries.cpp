/*
 * Builds the list of libraries to search, with the project's own library ahead of the configured
 * ones, and looks records up by name through one cache for each record type. A lookup gives an
 * error when the search fails, null for a name that isn't found, and otherwise a pointer into the
 * cache, which is good only as long as the cached entry.
 */
#include "projecttools/backannotate/part_libraries.h"

#include "platform/system/paths.h"
#include "platform/system/profile.h"
#include "platform/system/text.h"

namespace projecttools {
namespace {

using namespace platform;

// The library's path as the project's is shown, and its file, when there is one.
std::optional<NamedFile> ProjectLibraryExists(const NamedFile& project) {
  const auto library = [](std::string_view project_path) -> std::optional<std::string> {
    // Upper and lower case both match, so amp.spj leads to AMP.LDX. A project path without .SPJ
    // has no library of its own.
    const size_t extension = ToUpper(project_path).find(".SPJ");
    if (extension == std::string::npos) return std::nullopt;
    return UpperCasePath(std::string(project_path.substr(0, extension)) + ".LDX");
  };
  auto path = library(project.path);
  auto file = library(project.file);
  if (!path || !file || !FileExists(*file)) return std::nullopt;
  return NamedFile{std::move(*path), std::move(*file)};
}

}  // namespace

std::optional<PartLibraries> PartLibraries::ReadLibrarySettings(const NamedFile& project,
                                                                std::string_view started_in,
                                                                Problems& problems) {
  auto libraries = libstore::ConfiguredLibraries::ReadLibrarySettings(started_in);
  if (!libraries) {
    problems.Report(FileErrorMessage(libraries.Error(), SettingsPath()));
    return std::nullopt;
  }
  // An empty list is reported but doesn't stop the work, as the project's own library may still
  // serve.
  if (libraries->Names().empty()) {
    problems.Report({"The KALVERX.INI is missing", Icon::Information});
  }
  if (auto own = ProjectLibraryExists(project)) {
    libraries->SearchFirst(std::move(own->path), std::move(own->file));
  }
  return PartLibraries(std::move(*libraries));
}

template <typename Record>
PartLibraries::Found<Record> PartLibraries::Lookup(Cache<Record>& cache, const std::string& name) {
  auto known = cache.find(name);
  if (known == cache.end()) {
    auto record = libraries_.Lookup<Record>(name);
    // Errors aren't cached, so a later lookup searches again.
    if (!record) return record.Error();
    // A name that wasn't found is stored too, as an empty record, so it isn't searched for twice.
    known = cache.emplace(name, std::move(*record)).first;
  }
  return known->second ? &*known->second : nullptr;
}

PartLibraries::Found<libstore::MultipleRecord> PartLibraries::LookupMultipleRecord(
    const std::string& name) {
  return Lookup(multiples_, name);
}

PartLibraries::Found<libstore::TemplateRecord> PartLibraries::LookupTemplateRecord(
    const std::string& name) {
  return Lookup(templates_, name);
}

}  // namespace projecttools
