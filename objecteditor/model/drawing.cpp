/*
 * Sets up new templates and works on whole drawings: picking the object under a point, snapping
 * everything to a grid and making hidden texts visible. A drawing without template parts is a
 * symbol, and picking then tries its objects alone.
 */
#include "objecteditor/model/drawing.h"

#include <utility>

namespace objecteditor {
namespace {

// Says whether the text was hidden.
bool Reveal(TEXT& text) {
  // A height of 0 is what marks a text as hidden.
  if (text.Height() != 0) return false;
  text.SetHeight(kUsualTextHeight);
  text.ClearDeleted();
  return true;
}

// Where pins overlap, the first in the list wins, and within a pin the hot spot comes before its
// texts.
GEOMETRY* PickPin(TemplateParts& parts, Point point) {
  for (PinTableEntry& pin : parts.pins) {
    for (GEOMETRY* part : std::array<GEOMETRY*, 3>{&pin.hot_spot, &pin.name, &pin.label}) {
      if (part->HitTest(point)) return part;
    }
  }
  return nullptr;
}

}  // namespace

Drawing NewTemplate() {
  constexpr Color kAttributeColor = 0xFF0000;
  Drawing drawing;
  TemplateParts& parts = drawing.template_parts.emplace();
  parts.bounding_box.SetVertex(0, kFirstInsertionPoint);
  parts.bounding_box.SetVertex(1, {4000, 12000});
  TextAttribute place{
      .position = {500, 15000}, .height = kUsualTextHeight, .color = kAttributeColor};
  // The texts form a column, 200 apart: REFD at y = 15000 down to PARAM8 at 13000.
  for (const std::string_view name : kAttributeNames) {
    parts.attribute_texts.emplace_back(name, place);
    place.position.y -= 200;
  }
  return drawing;
}

GEOMETRY* PickTemplateObject(Drawing& drawing, Point point) {
  auto& parts = drawing.template_parts;
  if (GEOMETRY* pin = parts ? PickPin(*parts, point) : nullptr) return pin;
  for (GEOMETRY& object : drawing.objects.LiveObjects()) {
    if (object.HitTest(point)) return &object;
  }
  if (!parts) return nullptr;
  for (TEMPLATE_TEXT& text : parts->attribute_texts) {
    if (text.HitTest(point)) return &text;
  }
  return parts->bounding_box.HitTest(point) ? &parts->bounding_box : nullptr;
}

bool ForceAllToSnap(Drawing& drawing, int snap_step) {
  // A snap step of 25 becomes 100.
  const int step = std::max(snap_step, kPinGrid);
  const std::optional<Point> insertion_point = Snapped(drawing.insertion_point, step);
  bool fits = insertion_point.has_value();
  // Tries the snap on copies first, so that a failure leaves the drawing untouched.
  ForEachObject(std::as_const(drawing), [&](const GEOMETRY& object) {
    fits = fits && object.Snapshot()->SnapToGrid(step);
  });
  if (!fits) return false;
  drawing.insertion_point = *insertion_point;
  ForEachObject(drawing, [&](GEOMETRY& object) { object.SnapToGrid(step); });
  return true;
}

void MakeParamsVisible(TemplateParts& parts) {
  for (TEMPLATE_TEXT& text : parts.attribute_texts) Reveal(text);
  for (PinTableEntry& pin : parts.pins) {
    Reveal(pin.name);
    // Reveal must run first. A label that was visible and empty stays empty.
    if (Reveal(pin.label) && pin.label.GetTextString().empty()) pin.label.SetTextString("?");
  }
}

}  // namespace objecteditor
