// Turns the entries and texts of an older object into the items of a symbol or a template.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "converter/legacy/object_scan.h"
#include "converter/library/nested_symbols.h"
#include "libstore/records.h"

namespace converter {

class Drawing {
 public:
  // A symbol draws its pin stubs; a template places the built-in symbols of them.
  enum Mode { kSymbol, kTemplate };

  explicit Drawing(Narrowing& narrow) : narrow_(narrow) {}

  // The stand-in for missing symbols, and the six pin stubs.
  static std::vector<libstore::SymbolRecord> BuiltinSymbols();

  void WriteGraphicItems(const std::vector<LegacyObjectEntry>& entries, Mode mode,
                         const NestedSymbols& symbols);
  // Those that are horizontal and no pin's label.
  void WriteTexts(const std::vector<LegacyTextNode>& texts);

  std::vector<libstore::GraphicItem> TakeItems() { return std::exchange(items_, {}); }

 private:
  void WritePinStubs(const PinStubsEntry& stubs, Mode mode);
  void WriteLineItem(WidePoint from, WidePoint to, int16_t style = libstore::SOLID,
                     int16_t width = 1);
  void WriteCircleItem(WidePoint centre, int64_t radius);
  void WriteArcItem(const LegacyArc& arc);
  void WriteSymbolItem(WidePoint position, std::string_view name);
  void WriteTextItem(LegacyPoint position, std::string_view text);
  void WriteBitmapItem(const PictureEntry& picture);

  Narrowing& narrow_;
  std::vector<libstore::GraphicItem> items_;
};

}  // namespace converter
