/*
 * Filters two texts line by line in memory and leaves reading and writing to the caller.
 * ErrorLines drops what it does not recognize, while OurChangeOrder keeps every line but swaps
 * those with the marker.
 */
#include "projecttools/forwardannotate/generator_output.h"

#include <algorithm>

#include "platform/system/text.h"
#include "projecttools/pcb_package.h"

namespace projecttools {
namespace {

using namespace platform;

constexpr int kHeadingLines = 2;
constexpr std::string_view kErrorStarts[] = {"Err", "***", "Correlation"};
constexpr std::string_view kGeneratorMarker = "*PADS-ECO*";

bool IsErrorLine(std::string_view line) {
  // Only the start of a line counts, in either case: `ERROR 5` matches `Err`, but `No errors` does
  // not.
  return std::ranges::any_of(kErrorStarts,
                             [&](std::string_view start) { return StartsWithNoCase(line, start); });
}

}  // namespace

std::string ErrorLines(std::string_view messages) {
  LineReader lines(messages);
  // The results are ignored on purpose: a text of fewer than two lines just leaves the loop below
  // nothing to read.
  for (int i = 0; i < kHeadingLines; ++i) lines.Next();
  std::string errors;
  while (const auto line = lines.Next()) {
    if (IsErrorLine(*line)) errors.append(*line).append(kLineEnd);
  }
  return errors;
}

std::string OurChangeOrder(std::string_view intermediate) {
  std::string order;
  for (LineReader lines(intermediate); const auto line = lines.Next();) {
    // The whole line gives way to our marker, along with anything else that stood on it.
    order.append(Contains(*line, kGeneratorMarker) ? kChangeOrderMarker : *line).append(kLineEnd);
  }
  return order;
}

}  // namespace projecttools
