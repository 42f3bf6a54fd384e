/*
 * Takes a chosen path through the whole conversion: checks of the files, symbols, templates, and
 * at last the stored library. The records are gathered in memory, and the output is replaced after
 * the last phase has gone through, so a conversion that stops early leaves a former library as it
 * was. Symbols come before templates, which look up the names they nest in the same map.
 */
#include "converter/library/library_conversion.h"

#include "converter/library/symbols.h"
#include "converter/library/templates.h"
#include "libstore/library.h"
#include "platform/system/format.h"
#include "platform/system/paths.h"

namespace converter {
namespace {

using platform::Format;

void RunPhases(const std::string& input, const std::string& output, Conversion& conversion) {
  conversion.progress.ShowAcross("READING AND SORTING LIBRARY DIRECTORY");
  auto source =
      conversion.WithMemory({Format("Not Enough Memory for Directory of Library\n%s", input)},
                            [&] { return SourceLibrary::Open(input, conversion); });
  // Open gives nothing after a failure, so this check must stand before *source is used.
  if (!conversion.GoesOn()) return;

  // The writer keeps a reference to this map. The map must outlive it, and names added later are
  // visible to it.
  NestedSymbols symbols;
  LibraryWriter writer(symbols, conversion);
  conversion.WithMemory({"Not enough memory to hold Link List of Nested Objects"},
                        [&] { ConvertSymbols(*source, symbols, writer, conversion); });
  if (!conversion.GoesOn()) return;
  conversion.WithMemory({"Not Enough Memory for TEMPLATE Link List"},
                        [&] { ConvertTemplates(*source, symbols, writer, conversion); });
  if (!conversion.GoesOn()) return;
  // Through the store, which also takes away what a change cut short in the former file left.
  const auto written = libstore::ReplaceLibrary(output, writer.Bytes());
  if (!written) conversion.Fail(platform::FileErrorMessage(written.Error(), output));
}

}  // namespace

bool ConvertLibrary(platform::User& user, Progress& progress, std::string_view chosen) {
  const platform::PathParts parts = platform::SplitPath(chosen);
  const bool is_library = platform::EqualsNoCase(parts.extension, ".LBR");
  // The choice parts.lbr is read as it is spelled, while parts.old leads to parts.LBR. Both give
  // parts.LDX.
  const std::string input = parts.Stem() + (is_library ? parts.extension : ".LBR");
  const std::string output = parts.Stem() + ".LDX";

  Conversion conversion(user, progress, chosen);
  // The order matters: output and listing are first compared with the input so that neither can
  // overwrite it, and the listing is created last, when the other checks have passed.
  if (!conversion.SparesInput(output, input) ||
      !conversion.SparesInput(conversion.listing.Path(), input) ||
      !conversion.MayOverwrite(output) || !conversion.CanCreate(output) ||
      !conversion.CreateListing("Invalid Operation or Harware Error")) {
    return false;
  }
  progress.ShowCaption(Format("Convert Library: %s%s", parts.name, parts.extension));
  RunPhases(input, output, conversion);
  const bool written = !conversion.HasFailed();
  conversion.Finish();
  return written;
}

}  // namespace converter
