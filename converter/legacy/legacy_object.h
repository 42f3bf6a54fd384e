// One object of an older library, decoded: a drawing, a part body, or a part that names its body.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "converter/legacy/geometry.h"

namespace converter {

// The first byte of a text that is a parameter. Codes 1 to 6 only mark where a text is to stand.
enum ParameterCode : uint8_t {
  kNamePlace = 1,
  kDesignatorPlace = 2,
  kFirstValuePlace = 3,
  kLastValuePlace = 6,
  kFirstDescriptor = 7,
  kDescription = 8,
  kLastDescriptor = 10,
  kBody = 27,
};

struct TextEntry {
  LegacyPoint position;
  LegacyPoint stored_position;       // without the origin
  std::optional<int> vertical_step;  // none for a horizontal text
  std::string text;                  // of a parameter, with its code
};

struct NestedSymbolEntry {
  LegacyPoint position;
  std::string name;
};

enum class PinSide { Left, Right, Top, Bottom };

struct PinEntry {
  LegacyPoint point;
  PinSide side;
  std::string text;  // the attribute letter, then the number
};

enum class StubShape { Across, BubbleRight, BubbleLeft, Down, BubbleTop, BubbleBottom };

struct PinStubsEntry {
  LegacyPoint position;
  StubShape shape;
  int count;
};

struct PictureEntry {
  LegacyPoint position;
  std::string pen_moves;
};

// Positions have the origin added that was current at their entry.
using LegacyObjectEntry = std::variant<LegacyLine, LegacyArc, TextEntry, NestedSymbolEntry,
                                       PinEntry, PinStubsEntry, PictureEntry>;

struct LegacyObjectHeader {
  int width = 0;
  int height = 0;
};

class LegacyObject {
 public:
  // None when an entry is too short for its tag or leads outside the bytes.
  static std::optional<LegacyObject> Decode(std::string name, std::string_view bytes);

  // These four look past an invalid tag too.
  std::optional<std::string_view> FindLegacyParm(int code) const;
  bool HasPinDefinitions() const { return has_pin_definitions_; }
  bool HasPartParm() const { return HasDescriptor() || FindLegacyParm(kBody); }
  bool IsComponentWithBody() const { return HasDescriptor() && FindLegacyParm(kBody); }

  // The four descriptors, empty where absent, go to the front of `descriptors`.
  void CopyDescriptors(std::span<std::string> descriptors) const;

  std::string name;
  LegacyObjectHeader header;
  std::vector<LegacyObjectEntry> entries;  // up to the first invalid tag
  bool has_invalid_entry = false;

 private:
  bool HasDescriptor() const;
  void Add(LegacyObjectEntry entry);

  std::map<int, std::string> parameters_;
  bool has_pin_definitions_ = false;
};

}  // namespace converter
