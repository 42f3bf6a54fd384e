// A picture that came with a converted library. It hangs from its top left corner at 12.5 mils a
// pixel, and is never turned, scaled or saved.
#pragma once

#include <vector>

#include "objecteditor/model/graphic_object.h"
#include "platform/desktop/geometry.h"

namespace objecteditor {

class BITMAP : public ObjectClass<BITMAP, GEOMETRY, ObjectClassId::BITMAP> {
 public:
  BITMAP(Point position, const libstore::BitmapTail& stored);

  bool HitTest(Point point) const override;
  void DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const override;
  std::optional<libstore::GraphicItem> WriteGraphicItem() const override { return std::nullopt; }

 private:
  PageRect AreaFrom(LongPoint corner) const;

  platform::Size size_;
  std::shared_ptr<const std::vector<Color>> pixels_;
};

}  // namespace objecteditor
