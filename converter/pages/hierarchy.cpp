#include "converter/pages/hierarchy.h"

#include <algorithm>
#include <ranges>

#include "converter/legacy/legacy_page.h"
#include "platform/system/format.h"
#include "platform/system/paths.h"

namespace converter {
namespace {

using platform::Format;

class Discovery {
 public:
  Discovery(const std::string& design_stem, PartSources& sources, Conversion& conversion)
      : top_stem_(design_stem), sources_(sources), conversion_(conversion) {}

  // The top design is searched first as the design, and once more as a level if one of its levels
  // uses it.
  Hierarchy Run() {
    bool goes_on = SearchDesign(top_stem_, /*as_level=*/false);
    for (auto stem = NewestUnvisited(); goes_on && stem; stem = NewestUnvisited()) {
      goes_on = SearchDesign(*stem, /*as_level=*/true);
    }
    return std::move(found_);
  }

 private:
  // Says whether the search goes on. A missing part ends the search of its design, which the
  // search of the others outlives unless it is the top design's first. What the top design's parts
  // lead to was found in that first search, so as a level it only lists its later pages.
  bool SearchDesign(const std::string& stem, bool as_level) {
    const bool searched_before = as_level && platform::EqualsNoCase(stem, top_stem_);
    bool whole = true;
    for (int number = 1; whole && (number == 1 || HasLegacyPage(stem, number)); ++number) {
      if (number > 1 && as_level) AddLaterPage(stem, number);
      const auto page = ReadLegacyPage(LegacyPagePath(stem, number), conversion_);
      if (!conversion_.GoesOn()) return false;
      whole = searched_before || SearchPage(*page);
      if (conversion_.HasFailed()) return false;
    }
    for (HierarchicalPageEntry& entry : found_.pages) {
      if (platform::EqualsNoCase(entry.stem, stem)) entry.visited = true;
    }
    return whole || as_level;
  }

  // Says whether the page holds no missing part.
  bool SearchPage(const LegacyPage& page) {
    for (const PartInstance* instance : page.All<PartInstance>()) {
      if (instance->IsArc() || instance->IsGround() || instance->IsDot()) continue;
      const LegacyObject* part = sources_.FindLegacyLibraryPart(instance->Name());
      if (conversion_.HasFailed()) return false;
      if (!part) {
        conversion_.Warn(Format("Cannot Find Library Part, %s", instance->Name()));
        found_.incomplete = true;
        return false;
      }
      if (IsHierarchyBody(ReferencedName(part->FindLegacyParm(kBody).value_or("")))) {
        AddDesign(part->name);
      }
    }
    return true;
  }

  void AddDesign(const std::string& name) {
    if (!platform::IsBareName(name)) {
      conversion_.Warn(Format("Hierarchical Part %s is Not a File Name, Not Converted", name));
      return;
    }
    const std::string stem = platform::SplitPath(top_stem_).Folder() + name;
    const auto is_known = [&](const auto& entry) {
      return platform::EqualsNoCase(entry.stem, stem);
    };
    if (std::ranges::none_of(found_.pages, is_known)) found_.pages.push_back({stem, 1});
  }

  void AddLaterPage(const std::string& stem, int number) {
    found_.pages.push_back({stem, number});
    conversion_.Report({Format("KALVERx Hierarchical Design allows only the first page\n"
                               "for Hierarchical Object - %s\nSee the Manual on Conversion",
                               platform::SplitPath(LegacyPagePath(stem, number)).name),
                        platform::Icon::Information, "Warning"});
  }

  std::optional<std::string> NewestUnvisited() const {
    for (const HierarchicalPageEntry& entry : found_.pages | std::views::reverse) {
      if (!entry.visited) return entry.stem;
    }
    return std::nullopt;
  }

  const std::string& top_stem_;
  PartSources& sources_;
  Conversion& conversion_;
  Hierarchy found_;
};

}  // namespace

Hierarchy DiscoverHierarchicalPages(const std::string& design_stem, PartSources& sources,
                                    Conversion& conversion) {
  return Discovery(design_stem, sources, conversion).Run();
}

}  // namespace converter
