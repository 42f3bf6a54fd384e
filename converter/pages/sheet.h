// The sheet that a converted page is put on, and the way from the older page's points to it.
#pragma once

#include <optional>
#include <string_view>

#include "converter/legacy/legacy_page.h"
#include "pagefiles/page_records.h"

namespace converter {

class Sheet {
 public:
  // The smallest sheet that holds a page of this size in mils, drawn at 1/`scale` of it.
  static std::optional<Sheet> Fitting(int width, int height, int scale);

  pagefiles::PageSettings Settings() const { return {code_, ScaleWord()}; }
  int Scale() const { return scale_; }
  int16_t ScaleWord() const { return int16_t(libstore::kUnitScale / scale_); }

  WidePoint Transform(LegacyPoint point) const { return (top_left_ + ToMils(point)) / scale_; }
  pagefiles::Point Place(LegacyPoint point) { return narrow(Transform(point)); }

  // For every value that goes on the page.
  Narrowing narrow;

 private:
  Sheet(int16_t code, int scale, WidePoint top_left)
      : code_(code), scale_(scale), top_left_(top_left) {}

  int16_t code_;
  int scale_;
  WidePoint top_left_;  // of the older page, before scaling
};

// Offers the 2:1 scale for a page that fits no sheet. Fails the conversion when it gives none.
std::optional<Sheet> ChooseSheet(const LegacyPage& page, std::string_view page_name,
                                 Conversion& conversion);

}  // namespace converter
