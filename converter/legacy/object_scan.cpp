/*
 * Gathers the texts and pins of a decoded object into flat lists, and works out pin labels and the
 * body's box from them. ScanLegacyObject fills an ObjectScan; PreparePins then merges power pins
 * with the pins they share a point with, and BodyBox measures the pins still showing. PreparePins
 * therefore belongs before BodyBox, and must run just once, because it overwrites the texts it
 * reads.
 */
#include "converter/legacy/object_scan.h"

#include <algorithm>
#include <ranges>

#include "converter/legacy/fields.h"
#include "platform/system/format.h"

namespace converter {
namespace {

LegacyTextNode::Kind KindOf(const TextEntry& entry) {
  constexpr uint8_t kFirstDrawingCode = 0xFD;
  // Unsigned, so that 0xFD and above compare as large values and not as negative ones.
  const uint8_t code = CharAt(entry.text, 0);
  if ((code >= kNamePlace && code <= kLastDescriptor) || code == kBody ||
      code >= kFirstDrawingCode) {
    return LegacyTextNode::kParameter;
  }
  return entry.vertical_step ? LegacyTextNode::kVertical : LegacyTextNode::kHorizontal;
}

void ScanTexts(const std::vector<LegacyObjectEntry>& entries, ObjectScan& scan) {
  // Going backward puts the last text first in the list. It also lets the object's earliest text
  // with a given place code win, since that one is written last.
  for (const LegacyObjectEntry& entry : entries | std::views::reverse) {
    const auto* text = std::get_if<TextEntry>(&entry);
    if (!text) continue;
    scan.texts.push_back({.position = text->position,
                          .text = text->text,
                          .kind = KindOf(*text),
                          .step = text->vertical_step.value_or(0)});
    const char code = CharAt(text->text, 0);
    if (AttributePlaces::IsPlaceCode(code)) scan.places[code] = text->position;
  }
}

void ScanPins(const std::vector<LegacyObjectEntry>& entries, ObjectScan& scan) {
  for (const LegacyObjectEntry& entry : entries | std::views::reverse) {
    const auto* pin = std::get_if<PinEntry>(&entry);
    if (!pin) continue;
    const char attribute = CharAt(pin->text, 0);
    const bool is_power = attribute == kPowerAttribute;
    scan.pins.push_back({pin->text, pin->point, pin->side, attribute, is_power});
    if (is_power) ++scan.power_pin_count;
  }
}

}  // namespace

bool ObjectScan::PreparePins() {
  for (LegacyPinNode& power : pins) {
    if (power.attribute != kPowerAttribute) continue;
    bool has_partner = false;
    for (LegacyPinNode& partner : pins) {
      // Only an exact match of the points makes a partner. The power pin takes the partner's text
      // and keeps its own, less the attribute, as its label.
      if (&partner == &power || partner.point != power.point) continue;
      has_partner = true;
      partner.hidden = true;
      power.label = TextFrom(power.text, 1);
      power.text = partner.text;
      power.label_position = power.point;
    }
    // Pins already merged stay changed when this gives up.
    if (!has_partner) return false;
  }
  return !pins.empty();
}

// Left, right and bottom come from the outermost pins of those sides, or else from 0 and the
// header; the top is 0. Without pins, a header of 80 by 40 gives the corners (0, -500) and (1000,
// 0) in mils.
ObjectScan::Box ObjectScan::BodyBox() const {
  std::optional<int> left, right, bottom;
  for (const LegacyPinNode& pin : pins) {
    if (pin.hidden) continue;
    const auto [x, y] = pin.point;
    if (pin.side == PinSide::Left) left = std::min(left.value_or(x), x);
    if (pin.side == PinSide::Right) right = std::max(right.value_or(x), x);
    // The largest y is the lowest pin, as y still runs downward here.
    if (pin.side == PinSide::Bottom) bottom = std::max(bottom.value_or(y), y);
  }
  return {ToMils({left.value_or(0), bottom.value_or(header.height)}),
          ToMils({right.value_or(header.width), 0})};
}

// The result refers into `object`, which has to outlive its use.
const std::vector<LegacyObjectEntry>& WalkEntries(const LegacyObject& object,
                                                  Conversion& conversion) {
  if (object.has_invalid_entry) {
    conversion.Warn(platform::Format("Invalid Object Entry in Part - %s", object.name));
  }
  return object.entries;
}

ObjectScan ScanLegacyObject(const LegacyObject& object, Conversion& conversion) {
  const std::vector<LegacyObjectEntry>& entries = WalkEntries(object, conversion);
  // The header goes along because BodyBox falls back on its width and height.
  ObjectScan scan{object.header};
  conversion.WithMemory({"Not Enough Memory for Text Link List"},
                        [&] { ScanTexts(entries, scan); });
  conversion.WithMemory({"Not Enough Memory for Pin Definition Link List"},
                        [&] { ScanPins(entries, scan); });
  return scan;
}

}  // namespace converter
