/*
 * Finds the name of each visible pin among the texts around it. Vertical texts are broken into
 * characters, characters close to each other are joined into words, and a pin then takes the
 * nearest word or horizontal text that is still free. Texts outside the pin area must be marked
 * before the breaking up, or they would end up in words. The used flag keeps two pins from sharing
 * a text, and later keeps the text from being drawn. Several comparisons are made on 16-bit
 * unsigned coordinates, where a negative one counts as very large.
 */
#include "converter/library/pin_labels.h"

#include <algorithm>
#include <cstdlib>

namespace converter {
namespace {

constexpr int kPinLength = 24;
constexpr int kCharacterSize = 9;
constexpr size_t kMaxStringLength = 15;

// Characters at (10, 40) and (24, 44) are neighbours. One at (25, 40) is too far from the first.
bool AreNeighbours(const VerticalChar& a, const VerticalChar& b) {
  return std::abs(a.position.x - b.position.x) < 15 && std::abs(a.position.y - b.position.y) < 5;
}

// Takes every character that can be reached from `first`, depth first, and gives those it has room
// for.
std::vector<VerticalChar> GrowString(VerticalChar& first, std::vector<VerticalChar>& characters) {
  std::vector<VerticalChar> held;
  // Points into the caller's list, which must not grow or shrink meanwhile.
  std::vector<const VerticalChar*> trail;
  const auto take = [&](VerticalChar& character) {
    character.taken = true;
    // Characters past the fifteenth are still marked as taken, so they are dropped and don't begin
    // a word of their own.
    if (held.size() < kMaxStringLength) held.push_back(character);
    trail.push_back(&character);
  };
  take(first);
  while (!trail.empty()) {
    const auto next = std::ranges::find_if(characters, [&](const VerticalChar& character) {
      return !character.taken && AreNeighbours(character, *trail.back());
    });
    if (next == characters.end()) {
      // Nothing free is near this character, so the search goes back to the one it was reached
      // from.
      trail.pop_back();
    } else {
      take(*next);
    }
  }
  return held;
}

// The exchanges decide the order of characters that share an x, so no other sort will do.
void SortFromLeft(std::vector<VerticalChar>& held) {
  for (size_t i = 0; i < held.size(); ++i) {
    for (size_t later = i + 1; later < held.size(); ++later) {
      if (uint16_t(held[later].position.x) < uint16_t(held[i].position.x)) {
        // With A and B at x 30 and C at 10, in that order, C changes places with A and the result
        // is C, B, A. A stable sort would give C, A, B.
        std::swap(held[i], held[later]);
      }
    }
  }
}

// A label ends at a right pin and begins at any other.
int64_t SquaredDistance(const LegacyTextNode& text, const LegacyPinNode& pin) {
  // CLK at x 50 is 27 wide, so for a right pin its end at 77 is measured.
  const int64_t width = pin.side == PinSide::Right ? kCharacterSize * text.text.size() : 0;
  const int64_t dx = text.position.x + width - pin.point.x;
  // A text whose y is 4 less than the pin's counts as level with it.
  const int64_t dy = text.position.y - pin.point.y + 4;
  return dx * dx + dy * dy;
}

// The first horizontal text stands as the best, even when used, until an unused one is as near.
LegacyTextNode* BestFor(const LegacyPinNode& pin, std::vector<LegacyTextNode>& texts) {
  LegacyTextNode* best = nullptr;
  for (LegacyTextNode& text : texts) {
    if (text.kind != LegacyTextNode::kHorizontal) continue;
    if (!best || (!text.used && SquaredDistance(text, pin) <= SquaredDistance(*best, pin))) {
      best = &text;
    }
  }
  return best;
}

bool TakeAsLabel(LegacyPinNode& pin, LegacyTextNode* text) {
  if (!text || text->used) return false;
  text->used = true;
  pin.label = text->text;
  pin.label_position = text->position;
  return true;
}

}  // namespace

// The innermost visible pin of a side sets its bound: left pins at x 10 and 12 give 36. A side
// without visible pins keeps its widest bound.
PinArea::PinArea(const std::vector<LegacyPinNode>& pins) {
  std::optional<uint16_t> left_pin, right_pin, top_pin, bottom_pin;
  for (const LegacyPinNode& pin : pins) {
    if (pin.hidden) continue;
    const auto x = uint16_t(pin.point.x);
    const auto y = uint16_t(pin.point.y);
    switch (pin.side) {
      case PinSide::Left: left_pin = std::max(left_pin.value_or(x), x); break;
      case PinSide::Right: right_pin = std::min(right_pin.value_or(x), x); break;
      case PinSide::Top: top_pin = std::max(top_pin.value_or(y), y); break;
      case PinSide::Bottom: bottom_pin = std::min(bottom_pin.value_or(y), y); break;
    }
  }
  if (left_pin) left = uint16_t(*left_pin + kPinLength);
  if (right_pin) right = uint16_t(*right_pin - kPinLength);
  if (top_pin) top = uint16_t(*top_pin + kPinLength);
  if (bottom_pin) bottom = uint16_t(*bottom_pin - kPinLength);
}

bool PinArea::Holds(const LegacyTextNode& text) const {
  const auto x = uint16_t(text.position.x);
  const auto y = uint16_t(text.position.y);
  // With the bottom at 100, a text at y 95 is inside, but not if it starts with a space, as 104 is
  // then compared.
  const auto lowest = uint16_t(y + (text.text.starts_with(' ') ? kCharacterSize : 0));
  return left < x && x < right && top < y && lowest < bottom;
}

// A lone dash or underscore inside the area is left out too, but doesn't count towards the result.
// Parameters are neither changed nor counted.
bool MarkOutsideTexts(std::vector<LegacyTextNode>& texts, const PinArea& area) {
  bool any_outside = false;
  for (LegacyTextNode& text : texts) {
    if (text.kind == LegacyTextNode::kParameter) continue;
    const bool outside = !area.Holds(text);
    if (outside || text.text == "-" || text.text == "_") text.kind = LegacyTextNode::kLeftOut;
    any_outside = any_outside || outside;
  }
  return any_outside;
}

std::vector<VerticalChar> ExplodeVerticalTexts(const std::vector<LegacyTextNode>& texts) {
  std::vector<VerticalChar> characters;
  for (const LegacyTextNode& text : texts) {
    if (text.kind != LegacyTextNode::kVertical) continue;
    LegacyPoint position = text.position;
    for (const char character : text.text) {
      // A space gives no character but still takes a step: "A B" from y 20 with a step of 9 puts A
      // at 20 and B at 38.
      if (character != ' ') characters.push_back({character, position});
      position.y += text.step;
    }
  }
  std::ranges::reverse(characters);
  return characters;
}

// Works on its own copy of the characters, whose taken flags make sure that each goes into one
// word at most. A word gets the position of its leftmost character.
std::vector<HorizontalString> BuildHorizontalStrings(std::vector<VerticalChar> characters) {
  std::vector<HorizontalString> strings;
  for (VerticalChar& first : characters) {
    if (first.taken) continue;
    std::vector<VerticalChar> held = GrowString(first, characters);
    SortFromLeft(held);
    HorizontalString& string = strings.emplace_back(HorizontalString{held.front().position});
    for (const VerticalChar& character : held) string.text += character.character;
  }
  std::ranges::reverse(strings);
  return strings;
}

// Pins choose in list order, so an earlier pin can take a text that is nearer to a later one.
void AssignPinLabels(ObjectScan& scan, std::vector<HorizontalString>& strings) {
  for (LegacyPinNode& pin : scan.pins) {
    if (pin.hidden) continue;
    LegacyTextNode* nearer = BestFor(pin, strings);
    LegacyTextNode* farther = BestFor(pin, scan.texts);
    // At equal distance the word made of characters goes first.
    if (nearer && farther && SquaredDistance(*nearer, pin) > SquaredDistance(*farther, pin)) {
      std::swap(nearer, farther);
    }
    // The nearer one may be missing or used already, and then the other is tried. If that fails
    // too, the pin keeps the label it had.
    if (!TakeAsLabel(pin, nearer)) TakeAsLabel(pin, farther);
  }
}

}  // namespace converter
