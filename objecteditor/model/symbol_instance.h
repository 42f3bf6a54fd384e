// A placed symbol, and the one copy of a symbol's drawing that all its instances share.
#pragma once

#include <string>
#include <vector>

#include "objecteditor/model/graphic_object.h"

namespace objecteditor {

// Never changed once it is shared, so no symbol can come to contain itself.
struct SymbolCacheNode {
  std::string name;
  std::vector<std::unique_ptr<GEOMETRY>> objects;  // none for a symbol that is missing
  int depth = 1;                                   // with the symbols that it places
  size_t expanded_count = 0;                       // of objects, likewise

  // Whether this is the named symbol, or places it at any depth.
  bool Shows(std::string_view symbol_name) const;
};

using SharedSymbol = std::shared_ptr<const SymbolCacheNode>;

// Its scale is kept and saved, but the editor draws and picks it at full size.
class SYMBOL_INSTANCE
    : public ObjectClass<SYMBOL_INSTANCE, GEOMETRY, ObjectClassId::SYMBOL_INSTANCE> {
 public:
  SYMBOL_INSTANCE(SharedSymbol symbol, Point position, int16_t angle = 0,
                  int16_t scale = libstore::kUnitScale)
      : ObjectClass(position, {kWhite}), symbol_(std::move(symbol)), angle_(angle), scale_(scale) {}

  const SymbolCacheNode& Symbol() const { return *symbol_; }
  void SetSymbol(SharedSymbol symbol) { symbol_ = std::move(symbol); }

  bool HitTest(Point point) const override;
  void DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const override;
  bool RotateAbout(Point pivot, int angle, int snap_step) override;
  // Each keeps its own symbol, which may have been saved anew since the snapshot was taken.
  void Exchange(GEOMETRY& snapshot) override;
  std::optional<libstore::GraphicItem> WriteGraphicItem() const override;

 private:
  SharedSymbol symbol_;
  int16_t angle_;
  int16_t scale_;
};

}  // namespace objecteditor
