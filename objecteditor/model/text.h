// Texts in the stroke font: those of a drawing, and the attribute and pin texts of a template.
#pragma once

#include <string>

#include "libstore/records.h"
#include "objecteditor/model/graphic_object.h"

namespace objecteditor {

using libstore::TextAttribute;
using libstore::TextJustification;

inline constexpr int16_t kUsualTextHeight = 125;

// A text as the editor keeps it: without the blanks before and after it.
std::string InternString(std::string_view text);

// Its pen's width is its weight.
class TEXT : public ObjectClass<TEXT, GEOMETRY, ObjectClassId::TEXT> {
 public:
  TEXT(std::string_view text, const TextAttribute& attribute);

  const std::string& GetTextString() const { return text_; }
  void SetTextString(std::string_view text) { text_ = InternString(text); }
  // A text of height 0 is neither drawn nor picked.
  int16_t Height() const { return height_; }
  void SetHeight(int16_t height) { height_ = height; }
  int16_t Angle() const { return angle_; }
  void SetTextAngle(int angle) { angle_ = NormalizeAngle(angle); }
  TextJustification Justification() const { return justification_; }
  bool IsItalic() const { return text_style_ != libstore::kUpright; }
  bool IsBold() const { return GetWidth() >= libstore::kBold; }
  // Justification, slant and weight. What is already so keeps its exact value.
  void SetLettering(const DrawingAttributes& attributes);

  TextAttribute Attribute() const;

  bool HitTest(Point point) const override;
  void DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const override;
  bool RotateAbout(Point pivot, int angle, int snap_step) override;
  std::unique_ptr<GEOMETRY> Clone() const override;
  std::optional<libstore::GraphicItem> WriteGraphicItem() const override;

 private:
  bool IsVisible() const { return height_ != 0 && !text_.empty(); }
  bool IsCentredInHeight() const;

  std::string text_;
  int16_t height_;
  int16_t angle_;
  TextJustification justification_;
  uint8_t text_style_;
};

// A text that a template keeps outside its drawing.
class TEMPLATE_TEXT : public ObjectClass<TEMPLATE_TEXT, TEXT, ObjectClassId::TEMPLATE_TEXT> {
 public:
  TEMPLATE_TEXT(std::string_view text, const TextAttribute& attribute)
      : ObjectClass(text, attribute) {}
};

}  // namespace objecteditor
