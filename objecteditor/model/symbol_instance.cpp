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
  const Point within = Narrow(RotatePointLong(Offset(Position(), point), -angle_));
  return std::ranges::any_of(symbol_->objects,
                             [&](const auto& object) { return object->HitTest(within); });
}

void SYMBOL_INSTANCE::DrawTransformed(EditView& view, const Transform& transform,
                                      DrawMode mode) const {
  const Transform inner{transform.Apply(Position()), NormalizeAngle(transform.angle + angle_),
                        transform.scale, transform.mirror};
  for (const auto& object : symbol_->objects) object->DrawTransformed(view, inner, mode);
}

void SYMBOL_INSTANCE::RotateAbout(Point pivot, int angle, int snap_step) {
  GEOMETRY::RotateAbout(pivot, angle, snap_step);
  angle_ = Narrow(NormalizeAngle(angle_ + angle));
}

void SYMBOL_INSTANCE::Exchange(GEOMETRY& snapshot) {
  ObjectClass::Exchange(snapshot);
  std::swap(symbol_, static_cast<SYMBOL_INSTANCE&>(snapshot).symbol_);
}

std::optional<libstore::GraphicItem> SYMBOL_INSTANCE::WriteGraphicItem() const {
  return {{ItemHead(), libstore::SymbolTail{symbol_->name, angle_, scale_}}};
}

}  // namespace objecteditor
