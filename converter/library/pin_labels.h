// An older body shows its pin names as free texts, often spelled out in single characters. These
// steps put the words together again and find each pin's own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "converter/legacy/object_scan.h"

namespace converter {

// The room between the pins, where their labels are.
struct PinArea {
  explicit PinArea(const std::vector<LegacyPinNode>& pins);
  bool Holds(const LegacyTextNode& text) const;

  uint16_t left = 0;
  uint16_t right = UINT16_MAX;
  uint16_t top = 0;
  uint16_t bottom = UINT16_MAX;
};

struct VerticalChar {
  char character;
  LegacyPoint position;
  bool taken = false;
};

// A word made of the characters of vertical texts. From then on it is a text like any other.
using HorizontalString = LegacyTextNode;

// Leaves out the texts that can't be labels, and says whether any lies outside the area.
bool MarkOutsideTexts(std::vector<LegacyTextNode>& texts, const PinArea& area);

std::vector<VerticalChar> ExplodeVerticalTexts(const std::vector<LegacyTextNode>& texts);
std::vector<HorizontalString> BuildHorizontalStrings(std::vector<VerticalChar> characters);

void AssignPinLabels(ObjectScan& scan, std::vector<HorizontalString>& strings);

}  // namespace converter
