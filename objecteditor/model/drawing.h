// A symbol or a template as it lies on the page of an editing window.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "objecteditor/model/object_block.h"
#include "objecteditor/model/shapes.h"
#include "objecteditor/model/text.h"

namespace objecteditor {

inline constexpr Point kFirstInsertionPoint{2000, 15000};
// Wires meet pins on this grid, so hot spots, boxes and origins keep to it whatever the snap.
inline constexpr int kPinGrid = 100;

inline constexpr std::array<std::string_view, 11> kAttributeNames = {
    "REFD",   "TYPE",   "SECTION", "PARAM1", "PARAM2", "PARAM3",
    "PARAM4", "PARAM5", "PARAM6",  "PARAM7", "PARAM8"};

struct PinTableEntry {
  HOT_SPOT_POINT hot_spot;
  TEMPLATE_TEXT name;
  TEMPLATE_TEXT label;
  bool variable = false;
  char attribute = 0;
};

// What a template has beside its drawing objects.
struct TemplateParts {
  RECTANGLE bounding_box{{}, {}, {0xFFFF00}};
  std::vector<TEMPLATE_TEXT> attribute_texts;  // one for each of kAttributeNames
  std::deque<PinTableEntry> pins;              // adding one moves no other
  std::string demorgan_name;
  std::string external_reference;
};

struct Drawing {
  // Becomes the origin when the drawing is stored.
  Point insertion_point = kFirstInsertionPoint;
  ObjectStore objects;
  std::optional<TemplateParts> template_parts;
};

Drawing NewTemplate();

// Calls `visit` with everything that is shown, in the order in which it is painted.
void ForEachObject(auto& drawing, auto visit) {
  for (GEOMETRY& object : drawing.objects.LiveObjects()) visit(object);
  if (!drawing.template_parts) return;
  visit(drawing.template_parts->bounding_box);
  for (auto& text : drawing.template_parts->attribute_texts) visit(text);
  for (auto& pin : drawing.template_parts->pins) {
    visit(pin.hot_spot);
    visit(pin.name);
    visit(pin.label);
  }
}

// Null when nothing is hit. Pins come first, then the drawing, the attribute texts and the box.
GEOMETRY* PickTemplateObject(Drawing& drawing, Point point);

// To the snap step, but at least to the pin grid. All or, where something would leave the page,
// nothing; says which.
bool ForceAllToSnap(Drawing& drawing, int snap_step);
void MakeParamsVisible(TemplateParts& parts);

}  // namespace objecteditor
