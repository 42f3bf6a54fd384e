#include "objecteditor/model/symbol_instance.h"

#include "platform/system/text.h"

namespace objecteditor {

bool SymbolCacheNode::Shows(std::string_view symbol_name) const {
  return platform::EqualsNoCase(name, symbol_name) ||
         std::ranges::any_of(objects, [&](const auto& object) {
           const auto* instance = dynamic_cast<const SYMBOL_INSTANCE*>(object.get());
           return instance && instance->Symbol().Shows(symbol_name);
         });
}

bool SYMBOL_INSTANCE::HitTest(Point point) const {
  // A point that far away from the instance hits none of its objects.
  const std::optional<Point> within = Narrow(RotatePointLong(Offset(Position(), point), -angle_));
  return within && std::ranges::any_of(symbol_->objects, [&](const auto& object) {
           return object->HitTest(*within);
         });
}

void SYMBOL_INSTANCE::DrawTransformed(EditView& view, const Transform& transform,
                                      DrawMode mode) const {
  const Transform inner{transform.Apply(Position()), NormalizeAngle(transform.angle + angle_),
                        transform.scale, transform.mirror};
  for (const auto& object : symbol_->objects) object->DrawTransformed(view, inner, mode);
}

bool SYMBOL_INSTANCE::RotateAbout(Point pivot, int angle, int snap_step) {
  if (!GEOMETRY::RotateAbout(pivot, angle, snap_step)) return false;
  angle_ = NormalizeAngle(angle_ + angle);
  return true;
}

void SYMBOL_INSTANCE::Exchange(GEOMETRY& snapshot) {
  ObjectClass::Exchange(snapshot);
  std::swap(symbol_, static_cast<SYMBOL_INSTANCE&>(snapshot).symbol_);
}

std::optional<libstore::GraphicItem> SYMBOL_INSTANCE::WriteGraphicItem() const {
  return {{ItemHead(), libstore::SymbolTail{symbol_->name, angle_, scale_}}};
}

}  // namespace objecteditor
