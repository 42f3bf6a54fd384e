/*
 * Picks the sheet for a page and works out where the page's top left corner lies on it.
 * ChooseSheet asks Sheet::Fitting for a sheet at full size and, if the user agrees, again at half
 * size. Fitting takes the first row of kSheetSizes that is large enough, so the rows must stay
 * ordered from small to large.
 */
#include "converter/pages/sheet.h"

#include "platform/system/format.h"

namespace converter {
namespace {

using platform::Format;
using platform::Icon;

struct SheetSize {
  enum Origin {
    kCorner,      // of the sheet, on which the page is centred
    kGridCentre,  // the page's centre, on the grid
    kCentre,
  };
  int16_t code;
  int width;
  int height;
  Origin origin;
};

// A to E, each in landscape and in portrait.
constexpr SheetSize kSheetSizes[] = {
    {1, 10000, 7500, SheetSize::kCorner},      {6, 7500, 10000, SheetSize::kCorner},
    {2, 16000, 10000, SheetSize::kCorner},     {7, 10000, 16000, SheetSize::kCorner},
    {3, 21000, 16000, SheetSize::kGridCentre}, {8, 16000, 21000, SheetSize::kCentre},
    {4, 33000, 21000, SheetSize::kGridCentre}, {9, 21000, 33000, SheetSize::kCentre},
    {5, 43000, 33000, SheetSize::kGridCentre}, {10, 33000, 43000, SheetSize::kCentre},
};

// Half of a length in mils, cut down to a multiple of 100: 2500 gives 1250, then 1200.
int HalfOnGrid(int length) { return length / 2 / 100 * 100; }

WidePoint TopLeftOfPage(const SheetSize& sheet, int width, int height) {
  switch (sheet.origin) {
    case SheetSize::kCorner:
      // The top is the page's height plus the margin below it. A page of 8000 by 5000 on sheet 1
      // gets {1000, 6200}.
      return {HalfOnGrid(sheet.width - width), height + HalfOnGrid(sheet.height - height)};
    case SheetSize::kGridCentre: return {-HalfOnGrid(width), HalfOnGrid(height)};
    case SheetSize::kCentre: break;
  }
  return {-width / 2, height / 2};
}

}  // namespace

std::optional<Sheet> Sheet::Fitting(int width, int height, int scale) {
  for (const SheetSize& size : kSheetSizes) {
    if (width / scale <= size.width && height / scale <= size.height) {
      // The size goes in unscaled, because Transform adds this corner before it divides by the
      // scale.
      return Sheet(size.code, scale, TopLeftOfPage(size, width, height));
    }
  }
  return std::nullopt;
}

std::optional<Sheet> ChooseSheet(const LegacyPage& page, std::string_view page_name,
                                 Conversion& conversion) {
  if (auto sheet = Sheet::Fitting(page.width, page.height, 1)) return sheet;
  conversion.Report(
      {Format("Page too Large to Convert 1:1 Scale\n%s", page_name), Icon::Information, "Warning"});
  const platform::Message offer{"Using the 2:1 Scale", Icon::Information, "Scale Change"};
  // Listed before the question, so the warning stays even when the user declines.
  conversion.listing.AddWarning(offer.text);
  if (!conversion.user.Proceed(offer)) {
    conversion.Fail();
    return std::nullopt;
  }
  auto sheet = Sheet::Fitting(page.width, page.height, 2);
  if (!sheet) {
    conversion.Fail({Format("Page too Large to Convert\n%s", page_name), Icon::Information});
  }
  return sheet;
}

}  // namespace converter
