// The libraries that the settings name under [LIBRARIES], searched in their order.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "libstore/library.h"

namespace libstore {

inline constexpr std::string_view kLibrariesSection = "LIBRARIES";

// Opens a library for searching. `name` gets ".ldx" unless it holds that in some letter case.
LibraryResult<Library> OpenPartLibrary(std::string_view name);

// What placing a part on a page needs of its template.
struct ParmXY {
  struct Placement {
    Point position;
    int16_t height = 0;
  };
  Point corner1;
  Point corner2;
  Placement type;
  Placement refd;
  std::array<Placement, 4> params;
};

class ConfiguredLibraries {
 public:
  // A search gives its record, or none, or the message for the damaged library that stopped it.
  template <typename T>
  using Found = platform::Result<std::optional<T>, platform::Message>;

  // Each library is named as the settings have it, and opened from its file: the same name found
  // from the folder where the program started, for a file dialog moves the current directory.
  ConfiguredLibraries() = default;
  ConfiguredLibraries(std::vector<std::string> names, std::vector<std::string> files)
      : names_(std::move(names)), files_(std::move(files)) {}

  // Fails when the settings file is there but can't be read. A relative value is found from
  // `folder`, or from the current directory when that is empty.
  static platform::FileResult<ConfiguredLibraries> ReadLibrarySettings(
      std::string_view folder = {});

  const std::vector<std::string>& Names() const { return names_; }

  // Puts a library before all others, as a project's own is.
  void SearchFirst(std::string name, std::string file) {
    names_.insert(names_.begin(), std::move(name));
    files_.insert(files_.begin(), std::move(file));
  }

  // For templates and multiples. A library that does not open is passed over, and none stays open.
  template <LibraryRecord Record>
  Found<Record> Lookup(std::string_view name) const;

  Found<ParmXY> FindTemplateParmXY(std::string_view template_name) const;

 private:
  // Library n of the list, open for one step of a search. It closes when the step is done, so that
  // no configured library stays open between two searches, and one that did not open is tried
  // again by the next.
  LibraryResult<Library> ConfiguredLibraryHandle(size_t n) const;

  std::vector<std::string> names_;
  std::vector<std::string> files_;
};

}  // namespace libstore
