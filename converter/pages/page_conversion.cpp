/*
 * Runs a page conversion from the chosen file to the written page and project files. Configuration
 * and libraries are read first, since every later step looks up parts or fills in the project from
 * them. Each page is then read, classified, converted section by section and delivered as a whole.
 * For a design, the levels found below it can follow in a series of their own, and the project
 * file comes last. Failures are kept in the shared Conversion, which the steps ask before they go
 * on.
 */
#include "converter/pages/page_conversion.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "converter/pages/components.h"
#include "converter/pages/graphics.h"
#include "converter/pages/hierarchy.h"
#include "converter/pages/wires.h"
#include "pagefiles/page_file.h"
#include "pagefiles/project_file.h"
#include "platform/system/files.h"
#include "platform/system/format.h"
#include "platform/system/paths.h"

namespace converter {
namespace {

using platform::Format;
using platform::Icon;

std::string FileName(std::string_view path) {
  const platform::PathParts parts = platform::SplitPath(path);
  return parts.name + parts.extension;
}

// The one found last comes first.
std::vector<pagefiles::AliasPair> CollectAliases(const LegacyPage& page) {
  std::vector<pagefiles::AliasPair> aliases;
  for (const PartInstance* instance : page.All<PartInstance>()) {
    if (!instance->IsLabelSwap()) continue;
    aliases.push_back({std::string(instance->Value(0)), std::string(instance->Value(1))});
  }
  return {aliases.rbegin(), aliases.rend()};
}

// Steps that give false have ended the conversion: by a failure, or because the user wants to keep
// a file.
class PageConversion {
 public:
  PageConversion(Conversion& conversion, PlacementMemory& memory, std::string_view chosen,
                 PageMode mode)
      : conversion_(conversion),
        sources_(memory, conversion),
        chosen_(platform::SplitPath(chosen)),
        mode_(mode) {}

  void Run() {
    const std::string stem = chosen_.Stem();
    const std::string first_page =
        mode_ == PageMode::OnePage ? stem + chosen_.extension : LegacyPagePath(stem, 1);
    conversion_.progress.ShowPhase("READING CONFIG FILE");
    // The steps run in this order and the first that fails ends the run. The listing's path is
    // checked against the input page before the listing is created.
    if (!conversion_.SparesInput(conversion_.listing.Path(), first_page) ||
        !conversion_.CreateListing("Invalid Operarion or Hardware Error") || !ReadConfiguration()) {
      return;
    }
    if (mode_ == PageMode::OnePage) {
      const std::string output = Format("%s.W%s", stem, TextFrom(chosen_.extension, 2));
      // Aliases go only into the project file, which this mode doesn't write.
      ConvertPage(first_page, output, /*with_aliases=*/false);
    } else {
      ConvertDesign(stem);
    }
  }

 private:
  bool ReadConfiguration() {
    const auto config = ReadLegacyConfig(FindLegacyConfig(chosen_.Stem()), conversion_);
    if (!config) return false;
    // Replaces the whole project, so it must come before any page adds its aliases or paths.
    project_ = {config->cgrid, config->vgrid, config->free_texts};
    return sources_.OpenLegacyLibraries(*config, chosen_.Folder()) &&
           sources_.ReadLibrarySettings();
  }

  void ConvertDesign(const std::string& stem) {
    // The whole hierarchy is searched before the first page is written, so the user is asked about
    // it once and at the start.
    const Hierarchy hierarchy = conversion_.WithMemory(
        {"Not Enough Memory for Hierarchical Page Link List"},
        [&] { return DiscoverHierarchicalPages(stem, sources_, conversion_); });
    if (conversion_.HasFailed()) return;
    // The question is also asked when nothing was listed but a missing part cut the search short.
    // After a no, the design's own pages and its project file are still written.
    const bool with_hierarchy =
        (hierarchy.incomplete || !hierarchy.pages.empty()) &&
        conversion_.user.Confirm({"Hierarchical Pages Found\nConvert these Pages?", Icon::Question,
                                  "Convert Hierarchical Pages"});

    auto pages = ConvertPageSeries(stem, 1, mode_);
    if (!pages) return;
    // Only the chosen design's pages are listed in the project. Those of its levels are written
    // but not entered.
    project_.pages = std::move(*pages);
    if (with_hierarchy) {
      // The level found last is converted first. A level with pages 1 to 3 has an entry for each,
      // so page 3 is written first, then page 2, then page 1, and pages already written are
      // skipped on the way.
      for (const HierarchicalPageEntry& entry : hierarchy.pages | std::views::reverse) {
        if (!ConvertPageSeries(entry.stem, entry.number, PageMode::Hierarchical)) return;
      }
    }
    WriteProject(stem + ".SPJ");
  }

  // Page `first` and those that follow it without a gap. Gives the paths written. A page that an
  // earlier series of this run has written, as a level can be reached from two of its pages, is
  // not asked about or converted again.
  std::optional<std::vector<std::string>> ConvertPageSeries(const std::string& stem, int first,
                                                            PageMode mode) {
    const bool flat = mode == PageMode::AllPages;
    // Looks at the pages of former series only. The span stays valid because written_ doesn't grow
    // until the loop is over.
    const std::span<const std::string> earlier(written_);
    std::vector<std::string> outputs;
    // The first page is tried even if it doesn't exist, so that reading it reports the failure.
    // Later pages must exist. With pages 1, 2 and 4 the series ends after 2.
    for (int number = first; number == first || HasLegacyPage(stem, number); ++number) {
      const std::string output = Format(flat ? "%s.W%02d" : "%s.X%02d", stem, number);
      const auto is_output = [&](const std::string& page) {
        return platform::IsSameFile(page, output);
      };
      // A skipped page isn't in the result either, but the series goes on to the next number.
      if (std::ranges::any_of(earlier, is_output)) continue;
      const bool with_aliases = flat && number == 1;
      if (!ConvertPage(LegacyPagePath(stem, number), output, with_aliases)) return std::nullopt;
      outputs.push_back(output);
    }
    written_.insert(written_.end(), outputs.begin(), outputs.end());
    return outputs;
  }

  // Converts one page from reading to delivery. All questions about the output come before the
  // page is read, so a refusal costs no work. Nothing is delivered unless every section was
  // converted.
  bool ConvertPage(const std::string& source, const std::string& output, bool with_aliases) {
    conversion_.progress.ShowCaption(Format("Convert Page: %s", FileName(source)));
    if (!conversion_.SparesInput(output, source) || !conversion_.MayOverwrite(output) ||
        !conversion_.CanCreate(output)) {
      return false;
    }
    conversion_.progress.ShowPhase("READING SCHEMATIC PAGE");
    auto page = ReadLegacyPage(source, conversion_);
    if (!page) return false;
    if (with_aliases) {
      conversion_.WithMemory({"Not Enough Memory for Alias Link List"},
                             [&] { project_.aliases = CollectAliases(*page); });
    }
    if (!BeginPhase("OUTPUT KALVERX HEADER")) return false;
    auto sheet = ChooseSheet(*page, source, conversion_);
    if (!sheet) return false;
    const auto converted = ConvertSections(*page, *sheet);
    if (!converted) return false;
    // Narrowing notes a value that doesn't fit instead of stopping, so it can be judged only now
    // that all sections are done. If one didn't fit, nothing is encoded and Deliver reports the
    // failure.
    Deliver(output, sheet->narrow.AllFit() ? pagefiles::EncodePage(*converted) : std::nullopt);
    return !conversion_.HasFailed();
  }

  // Classifying comes first because the graphics and dots rely on it. A section that fails shows
  // in the next BeginPhase, and the components, which come last, need a check of their own.
  std::optional<pagefiles::Page> ConvertSections(LegacyPage& page, Sheet& sheet) {
    pagefiles::Page converted{sheet.Settings()};
    ClassifyParts(page, sources_, conversion_);
    if (!BeginPhase("PROCESSING WIRES")) return std::nullopt;
    converted.wires = conversion_.WithMemory({"Not Enough Memory for Wire Link List"}, [&] {
      return ConvertWires(page, sheet, conversion_);
    });
    if (!BeginPhase("PROCESSING GRAPHICS ")) return std::nullopt;
    converted.graphics = ConvertGraphics(page, sheet);
    if (!BeginPhase("PROCESSING CONNECTION DOTS")) return std::nullopt;
    converted.dots = ConvertDots(page, sheet);
    if (!BeginPhase("PROCESSING COMPONENTS AND LABELS ")) return std::nullopt;
    converted.components = ConvertComponents(page, sources_, sheet, conversion_);
    if (!conversion_.GoesOn()) return std::nullopt;
    return converted;
  }

  // Also serves as the check on the step before it. If that one ended the conversion, the new
  // phase isn't shown.
  bool BeginPhase(std::string_view phase) {
    if (!conversion_.GoesOn()) return false;
    conversion_.progress.ShowPhase(phase);
    return true;
  }

  void WriteProject(const std::string& path) {
    conversion_.progress.ShowCaption("Convert .CFG to .SPJ");
    // If the user keeps the old project file, the pages written before it stay.
    if (conversion_.MayOverwrite(path)) Deliver(path, pagefiles::EncodeProject(project_));
  }

  // `bytes` is none when something did not fit the file's format.
  void Deliver(const std::string& path, const std::optional<std::string>& bytes) {
    if (bytes) return conversion_.Deliver(path, *bytes);
    conversion_.Fail({Format("ERROR - Value Too Large for File:\n %s", path)});
  }

  Conversion& conversion_;
  PartSources sources_;
  platform::PathParts chosen_;
  PageMode mode_;
  pagefiles::Project project_;
  std::vector<std::string> written_;
};

}  // namespace

void ConvertPages(platform::User& user, Progress& progress, PlacementMemory& memory,
                  std::string_view chosen, PageMode mode) {
  // The table is read once and kept for later conversions. If there was none, the next conversion
  // tries again, and this one goes on without offsets.
  if (!memory.offset_table) {
    memory.offset_table = platform::UnlessOutOfMemory(
        [&] { return OffsetTable::Read(memory.table_folder, user); },
        [&] { user.Tell({"Not Enough Memory for Offset Table Link List"}); });
  }
  progress.ShowCaption(
      Format(mode == PageMode::Hierarchical ? "Convert Hierarchical Page: %s" : "Convert Page: %s",
             FileName(chosen)));
  Conversion conversion(user, progress, chosen);
  // The PageConversion is created inside the call too, so memory that runs out while it is set up
  // is reported like any other shortage.
  conversion.WithMemory({"Not Enough Memory for Object Buffer", Icon::Information},
                        [&] { PageConversion(conversion, memory, chosen, mode).Run(); });
  // Runs however the conversion ended.
  conversion.Finish();
}

}  // namespace converter
