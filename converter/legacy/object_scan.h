// The texts and pins of an older object, in the form in which templates and placed parts are
// worked out from them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "converter/conversion.h"
#include "converter/legacy/legacy_object.h"

namespace converter {

inline constexpr char kPowerAttribute = '@';
inline constexpr std::string_view kNoLabel = "?";

struct LegacyTextNode {
  enum Kind { kVertical, kHorizontal, kLeftOut, kParameter };
  LegacyPoint position;
  std::string text;
  bool used = false;  // as a pin's label
  Kind kind = kHorizontal;
  int step = 0;  // between the characters of a vertical text
};

struct LegacyPinNode {
  std::string text;
  LegacyPoint point;
  PinSide side;
  char attribute;
  bool hidden;  // a power pin, or a pin merged into one
  std::string label{kNoLabel};
  LegacyPoint label_position;
};

// Where an object wants its name, its reference designator and its first four values shown.
class AttributePlaces {
 public:
  static constexpr bool IsPlaceCode(int code) {
    return code >= kNamePlace && code <= kLastValuePlace;
  }
  std::optional<LegacyPoint>& operator[](int code) { return places_[code - kNamePlace]; }
  std::optional<LegacyPoint> operator[](int code) const { return places_[code - kNamePlace]; }

 private:
  std::array<std::optional<LegacyPoint>, kLastValuePlace> places_;
};

// Both lists run from the object's last entry to its first.
struct ObjectScan {
  LegacyObjectHeader header;
  std::vector<LegacyTextNode> texts;
  std::vector<LegacyPinNode> pins;
  int power_pin_count = 0;
  AttributePlaces places;

  // A power pin and the pin that numbers it count as one.
  int TemplatePinCount() const { return int(pins.size()) - power_pin_count; }
  bool IsLonePowerPin() const { return pins.size() == 1 && power_pin_count == 1; }

  // Merges into each power pin the pins at its point. False without pins, and when a power pin is
  // alone at its point.
  bool PreparePins();

  // The box out to the visible pins, whose top is at 0.
  struct Box {
    WidePoint bottom_left;
    WidePoint top_right;
  };
  Box BodyBox() const;
};

// The entries to walk through. Warns when an invalid one cuts them short.
const std::vector<LegacyObjectEntry>& WalkEntries(const LegacyObject& object,
                                                  Conversion& conversion);

ObjectScan ScanLegacyObject(const LegacyObject& object, Conversion& conversion);

}  // namespace converter
