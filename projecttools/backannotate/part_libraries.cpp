#include "projecttools/backannotate/part_libraries.h"

#include "platform/system/paths.h"
#include "platform/system/profile.h"
#include "platform/system/text.h"

namespace projecttools {
namespace {

using namespace platform;

// The library's path, when there is one.
std::optional<std::string> ProjectLibraryExists(std::string_view project_path) {
  const size_t extension = ToUpper(project_path).find(".SPJ");
  if (extension == std::string::npos) return std::nullopt;
  std::string path = UpperCasePath(std::string(project_path.substr(0, extension)) + ".LDX");
  if (!FileExists(path)) return std::nullopt;
  return path;
}

}  // namespace

std::optional<PartLibraries> PartLibraries::ReadLibrarySettings(std::string_view project_path,
                                                                Problems& problems) {
  auto libraries = libstore::ConfiguredLibraries::ReadLibrarySettings();
  if (!libraries) {
    problems.Report(FileErrorMessage(libraries.Error(), SettingsPath()));
    return std::nullopt;
  }
  if (libraries->Names().empty()) {
    problems.Report({"The KALVERX.INI is missing", Icon::Information});
  }
  if (auto path = ProjectLibraryExists(project_path)) libraries->SearchFirst(std::move(*path));
  return PartLibraries(std::move(*libraries));
}

template <typename Record>
PartLibraries::Found<Record> PartLibraries::Lookup(Cache<Record>& cache, const std::string& name) {
  auto known = cache.find(name);
  if (known == cache.end()) {
    auto record = libraries_.Lookup<Record>(name);
    if (!record) return record.Error();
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
