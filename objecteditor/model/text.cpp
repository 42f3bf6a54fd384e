#include "objecteditor/model/text.h"

#include <array>

#include "objecteditor/drawing/edit_view.h"
#include "objecteditor/drawing/stroke_font.h"
#include "objecteditor/model/picking.h"
#include "platform/system/text.h"

namespace objecteditor {
namespace {

// How much of a text lies before its reference point, in halves.
int HalvesBefore(TextJustification justification) {
  using enum TextJustification;
  if (justification == Right) return 2;
  return justification == Center || justification == Middle || justification == Pivot ? 1 : 0;
}

}  // namespace

std::string InternString(std::string_view text) { return std::string(platform::Trim(text, " ")); }

TEXT::TEXT(std::string_view text, const TextAttribute& attribute)
    : ObjectClass(attribute.position,
                  {attribute.color, libstore::SOLID, std::max<int16_t>(attribute.weight, 1)}),
      text_(InternString(text)),
      height_(attribute.height),
      angle_(attribute.angle),
      justification_(attribute.justification),
      text_style_(attribute.style) {}

void TEXT::SetLettering(const DrawingAttributes& attributes) {
  justification_ = attributes.justification;
  if (attributes.italic != IsItalic()) {
    text_style_ = attributes.italic ? libstore::kItalic : libstore::kUpright;
  }
  if (attributes.bold != IsBold()) SetWidth(attributes.bold ? int16_t{libstore::kBold} : 1);
}

TextAttribute TEXT::Attribute() const {
  const auto weight = static_cast<uint8_t>(GetWidth());
  return {Position(), height_, angle_, justification_, GetColor(), text_style_, weight};
}

bool TEXT::IsCentredInHeight() const {
  return justification_ == TextJustification::Middle || justification_ == TextJustification::Pivot;
}

bool TEXT::HitTest(Point point) const {
  if (!IsVisible()) return false;
  const int64_t width = MeasureStrokeText(text_, {{}, 0, height_, IsItalic()}).x;
  const int64_t left = -width * HalvesBefore(justification_) / 2;
  const int64_t bottom = IsCentredInHeight() ? -height_ / 2 : 0;
  const int angle = justification_ == TextJustification::Pivot ? 0 : angle_;
  // Only the part of the box that lies on the page can be picked, so its corners may be taken to
  // the edge.
  const auto corner = [&](int64_t x, int64_t y) {
    const LongPoint arm = RotatePointLong({left + x, bottom + y}, angle);
    return NearestOnPage({Position().x + arm.x, Position().y + arm.y});
  };
  const std::array box{corner(0, 0), corner(width, 0), corner(width, height_), corner(0, height_)};
  return IsInsideOutline(box, point);
}

void TEXT::DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const {
  if (!IsVisible()) return;
  const int turn = justification_ == TextJustification::Pivot ? 0 : transform.angle + angle_;
  TextLayout layout{.angle = NormalizeAngle(transform.mirror ? -turn : turn),
                    .height = ScaleValue(height_, transform.scale),
                    .slanted = IsItalic()};
  if (IsCentredInHeight()) layout.start.y = layout.height;

  // A mirrored text changes its side of the reference point, but its characters are not reflected.
  const int before = HalvesBefore(justification_);
  const int halves = transform.mirror ? 2 - before : before;
  const LongPoint end = halves == 0 ? LongPoint{} : MeasureStrokeText(text_, layout);
  const LongPoint anchor = transform.Apply(Position());
  layout.start = {anchor.x - end.x * halves / 2, anchor.y - end.y * halves / 2};

  view.SelectObjectPen(Pen(), mode);
  view.DrawText(text_, layout);
}

bool TEXT::RotateAbout(Point pivot, int angle, int snap_step) {
  if (!GEOMETRY::RotateAbout(pivot, angle, snap_step)) return false;
  SetTextAngle(angle_ + angle);
  return true;
}

std::unique_ptr<GEOMETRY> TEXT::Clone() const {
  auto clone = std::make_unique<TEXT>(*this);
  clone->ClearDeleted();
  clone->SetStyle(libstore::SOLID);
  return clone;
}

std::optional<libstore::GraphicItem> TEXT::WriteGraphicItem() const {
  libstore::GraphicItemHead head = ItemHead();
  head.style = text_style_;
  return {{head, libstore::TextTail{height_, angle_, justification_, GetWidth(),
                                    text_.substr(0, libstore::kMaxItemTextLength)}}};
}

}  // namespace objecteditor
