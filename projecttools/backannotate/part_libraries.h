// Where a back annotation finds multiples and templates: in the project's own library, then in the
// configured ones. Each name is looked up once a run.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "libstore/configured_libraries.h"
#include "platform/system/paths.h"
#include "projecttools/backannotate/problems.h"

namespace projecttools {

class PartLibraries {
 public:
  // Null when no library holds the record; the message when a library on the way is damaged.
  template <typename Record>
  using Found = platform::Result<const Record*, platform::Message>;

  // None when the settings can't be read. Settings without libraries are only reported. Relative
  // paths are found from `started_in`, the folder where the run began.
  static std::optional<PartLibraries> ReadLibrarySettings(const platform::NamedFile& project,
                                                          std::string_view started_in,
                                                          Problems& problems);

  Found<libstore::MultipleRecord> LookupMultipleRecord(const std::string& name);
  Found<libstore::TemplateRecord> LookupTemplateRecord(const std::string& name);

 private:
  template <typename Record>
  using Cache = std::map<std::string, std::optional<Record>>;

  explicit PartLibraries(libstore::ConfiguredLibraries libraries)
      : libraries_(std::move(libraries)) {}

  template <typename Record>
  Found<Record> Lookup(Cache<Record>& cache, const std::string& name);

  libstore::ConfiguredLibraries libraries_;
  Cache<libstore::MultipleRecord> multiples_;
  Cache<libstore::TemplateRecord> templates_;
};

}  // namespace projecttools
