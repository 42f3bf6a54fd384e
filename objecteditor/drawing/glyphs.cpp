/*
 * Turns compact text outlines into pen strokes once, and hands them out by character code.
 * StrokeFont is built in two passes: the first parses the plain glyphs with AddOutline, and the
 * second copies finished letters and adds marks to them, so it depends on the first. ParsePoint
 * reads the points, and RoundOff replaces the corners that are marked for rounding. After that the
 * table is constant and FindStrokeShape only looks up in it, so its pointers stay valid while the
 * program runs.
 */
#include "objecteditor/drawing/glyphs.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/system/text.h"

namespace objecteditor {
namespace {

// An outline is strokes separated by "|", and a stroke is the points "x,y" that the pen passes.
// "~" marks a corner that the pen rounds off, from the point before it to the point after it.
struct Glyph {
  // The index into the 256 places of StrokeFont. Of two entries with the same code, the later
  // would replace the earlier.
  uint8_t code;
  // May be negative or have a height: a newline goes down 160, and code 201 goes back 5 and up 50.
  GlyphPoint advance;
  // May be empty. The character then still gets a shape with its advance, and so differs from a
  // code without a glyph.
  std::string_view outline;
};

// clang-format off
constexpr Glyph kGlyphs[] = {
    {0,    {0}},
    {1,    {0}},
    {'\n', {0, -160}},
    {'\r', {0}},
    {' ',  {75}},
    {'!',  {30},  "5,95 5,35|5,14 5,5"},
    {'"',  {50},  "5,95 5,70|25,95 25,70"},
    {'#',  {90},  "15,5 30,95|40,5 55,95|8,65 67,65|3,35 62,35"},
    {'$',  {80},  "52,75 ~47,85 35,85 23,85 ~5,85 5,69 ~5,55 22,52 38,48 ~55,45 55,31 ~55,15 37,15 "
                  "25,15 ~11,15 5,26|30,100 30,0"},
    {'%',  {120}, "15,5 85,95|5,76 ~5,95 21,95 ~37,95 37,76 ~37,57 21,57 ~5,57 5,76|"
                  "63,24 ~63,43 79,43 ~95,43 95,24 ~95,5 79,5 ~63,5 63,24"},
    {'&',  {95},  "70,5 19,68 ~14,74 14,80 ~14,95 30,95 ~46,95 46,80 ~46,70 36,63 14,46 ~5,39 5,27 "
                  "~5,5 28,5 ~56,5 66,45"},
    {'\'', {30},  "5,95 5,70"},
    {'(',  {50},  "25,105 11,80 5,57 5,38 11,15 25,-10"},
    {')',  {50},  "5,105 19,80 25,57 25,38 19,15 5,-10"},
    {'*',  {80},  "30,80 30,20|5,65 55,35|5,35 55,65"},
    {'+',  {85},  "5,50 60,50|32,78 32,22"},
    {',',  {32},  "9,13 9,3 1,-15"},
    {'-',  {75},  "5,50 50,50"},
    {'.',  {27},  "2,5 2,11 8,11 8,5 2,5"},
    {'/',  {80},  "5,0 55,100"},
    {'0',  {70},  "5,66 ~5,95 27,95 ~49,95 49,66 49,34 ~49,5 27,5 ~5,5 5,34 5,66"},
    {'1',  {50},  "3,74 25,95 25,5"},
    {'2',  {70},  "5,77 ~8,95 27,95 ~48,95 48,74 ~48,64 41,54 5,5 49,5"},
    {'3',  {70},  "6,82 ~11,95 26,95 ~46,95 46,74 ~46,54 22,54 ~49,54 49,30 ~49,5 26,5 ~9,5 4,20"},
    {'4',  {80},  "60,28 5,28 46,95 46,5"},
    {'5',  {70},  "46,95 10,95 7,58 25,60 ~49,60 49,33 ~49,5 25,5 ~10,5 5,18"},
    {'6',  {70},  "42,95 34,95 ~5,95 5,55 5,30 ~5,5 27,5 ~49,5 49,32 ~49,58 28,58 ~12,58 5,43"},
    {'7',  {70},  "5,95 49,95 18,5"},
    {'8',  {70},  "27,54 ~8,54 8,75 ~8,95 27,95 ~46,95 46,75 ~46,54 27,54 ~5,54 5,30 ~5,5 27,5 "
                  "~49,5 49,30 ~49,54 27,54"},
    {'9',  {70},  "12,5 20,5 ~49,5 49,45 49,70 ~49,95 27,95 ~5,95 5,68 ~5,42 26,42 ~42,42 49,57"},
    {':',  {30},  "2,5 2,11 8,11 8,5 2,5|2,55 2,61 8,61 8,55 2,55"},
    {';',  {32},  "9,13 9,3 1,-15|5,55 5,61 11,61 11,55 5,55"},
    {'<',  {80},  "55,80 5,50 55,20"},
    {'=',  {85},  "5,65 60,65|5,35 60,35"},
    {'>',  {80},  "5,80 55,50 5,20"},
    {'?',  {70},  "5,78 ~7,95 26,95 ~47,95 47,76 ~47,66 38,59 ~25,50 25,35|25,14 25,5"},
    {'@',  {110}, "62,50 ~62,68 46,68 ~28,68 28,48 ~28,28 44,28 ~62,28 62,50|62,68 62,38 ~62,26 72,26 "
                  "~85,26 85,52 ~85,95 46,95 ~5,95 5,48 ~5,2 46,2 66,6"},
    {'A',  {90},  "13,30 56,30|5,5 35,95 65,5"},
    {'B',  {80},  "31,53 ~52,53 52,74 ~52,95 31,95 5,95 5,5 32,5 ~56,5 56,29 ~56,53 32,53 5,53"},
    {'C',  {82},  "59,78 ~52,95 34,95 ~5,95 5,64 5,36 ~5,5 34,5 ~52,5 59,22"},
    {'D',  {85},  "5,5 5,95 28,95 ~60,95 60,62 60,38 ~60,5 28,5 5,5"},
    {'E',  {78},  "55,95 5,95 5,5 55,5|5,52 44,52"},
    {'F',  {75},  "55,95 5,95 5,5|5,52 44,52"},
    {'G',  {85},  "59,78 ~52,95 34,95 ~5,95 5,64 5,36 ~5,5 34,5 ~60,5 60,30 60,47 36,47"},
    {'H',  {85},  "5,95 5,5|60,95 60,5|5,52 60,52"},
    {'I',  {30},  "5,95 5,5"},
    {'J',  {70},  "45,95 45,27 ~45,5 24,5 ~5,5 3,25"},
    {'K',  {82},  "5,95 5,5|58,95 5,35|24,56 60,5"},
    {'L',  {73},  "5,95 5,5 53,5"},
    {'M',  {100}, "5,5 5,95 40,25 75,95 75,5"},
    {'N',  {85},  "5,5 5,95 60,5 60,95"},
    {'O',  {90},  "5,63 ~5,95 35,95 ~65,95 65,63 65,37 ~65,5 35,5 ~5,5 5,37 5,63"},
    {'P',  {80},  "5,5 5,95 32,95 ~57,95 57,70 ~57,45 32,45 5,45"},
    {'Q',  {90},  "5,63 ~5,95 35,95 ~65,95 65,63 65,37 ~65,5 35,5 ~5,5 5,37 5,63|40,32 68,5"},
    {'R',  {82},  "5,5 5,95 32,95 ~56,95 56,72 ~56,48 32,48 5,48|32,48 58,5"},
    {'S',  {80},  "54,81 ~47,95 30,95 ~7,95 7,74 ~7,58 24,53 37,49 ~56,44 56,27 ~56,5 30,5 ~11,5 4,21"},
    {'T',  {82},  "2,95 62,95|32,95 32,5"},
    {'U',  {85},  "5,95 5,33 ~5,5 32,5 ~60,5 60,33 60,95"},
    {'V',  {88},  "5,95 35,5 65,95"},
    {'W',  {110}, "3,95 23,5 45,75 67,5 87,95"},
    {'X',  {85},  "5,95 60,5|60,95 5,5"},
    {'Y',  {85},  "3,95 33,48 63,95|33,48 33,5"},
    {'Z',  {82},  "6,95 58,95 5,5 59,5"},
    {'[',  {50},  "25,105 5,105 5,-10 25,-10"},
    {'\\', {80},  "5,100 55,0"},
    {']',  {50},  "5,105 25,105 25,-10 5,-10"},
    {'^',  {75},  "5,65 27,95 49,65"},
    {'_',  {95}},
    {'`',  {45},  "5,95 20,75"},
    {'a',  {72},  "9,58 ~16,65 28,65 ~47,65 47,46 47,5|47,39 23,39 ~5,39 5,22 ~5,5 23,5 ~39,5 47,17"},
    {'b',  {73},  "5,95 5,5 26,5 ~49,5 49,35 ~49,65 26,65 5,65"},
    {'c',  {66},  "45,57 ~39,65 28,65 ~5,65 5,35 ~5,5 28,5 ~39,5 45,13"},
    {'d',  {74},  "49,95 49,5 28,5 ~5,5 5,35 ~5,65 28,65 49,65"},
    {'e',  {72},  "5,37 49,37 ~49,65 27,65 ~5,65 5,35 ~5,5 29,5 ~40,5 46,12"},
    {'f',  {55},  "37,95 31,95 ~15,95 15,78 15,5|2,65 35,65"},
    {'g',  {74},  "49,7 28,7 ~5,7 5,36 ~5,65 28,65 49,65 49,-4 ~49,-25 27,-25 ~15,-25 9,-18"},
    {'h',  {73},  "5,95 5,5|5,65 28,65 ~48,65 48,44 48,5"},
    {'i',  {30},  "5,65 5,5|5,95 5,86"},
    {'j',  {40},  "15,65 15,-10 ~15,-25 0,-25|15,95 15,86"},
    {'k',  {68},  "5,95 5,5|44,65 5,27|21,42 47,5"},
    {'l',  {40},  "5,95 5,20 ~5,5 19,5"},
    {'m',  {100}, "5,5 5,65 56,65 ~75,65 75,45 75,5|40,65 40,5"},
    {'n',  {73},  "5,5 5,65 28,65 ~48,65 48,44 48,5"},
    {'o',  {74},  "5,40 ~5,65 27,65 ~49,65 49,40 49,30 ~49,5 27,5 ~5,5 5,30 5,40"},
    {'p',  {73},  "5,-25 5,65 26,65 ~49,65 49,35 ~49,5 26,5 5,5"},
    {'q',  {74},  "49,-25 49,65 28,65 ~5,65 5,35 ~5,5 28,5 49,5"},
    {'r',  {55},  "5,65 5,5|5,45 ~12,65 28,65 37,64"},
    {'s',  {68},  "43,58 ~36,65 24,65 ~6,65 6,51 ~6,40 20,37 31,34 ~45,31 45,20 ~45,5 25,5 ~11,5 4,14"},
    {'t',  {57},  "15,88 15,21 ~15,5 30,5 36,5|2,65 35,65"},
    {'u',  {73},  "48,65 48,5 25,5 ~5,5 5,26 5,65"},
    {'v',  {70},  "3,65 26,5 49,65"},
    {'w',  {97},  "3,65 20,5 39,55 58,5 75,65"},
    {'x',  {70},  "5,65 47,5|47,65 5,5"},
    {'y',  {70},  "3,65 26,5|49,65 19,-14 ~14,-25 4,-25"},
    {'z',  {69},  "6,65 45,65 5,5 46,5"},
    {'{',  {58},  "33,105 ~18,105 18,90 18,62 ~18,48 5,48 ~18,48 18,34 18,5 ~18,-10 33,-10"},
    {'}',  {58},  "5,105 ~20,105 20,90 20,62 ~20,48 33,48 ~20,48 20,34 20,5 ~20,-10 5,-10"},
    {'~',  {85},  "5,44 ~8,59 20,59 ~27,59 33,51 ~39,43 46,43 ~58,43 61,58"},
    {127,  {60},  "5,80 ~5,95 20,95 ~35,95 35,80 ~35,65 20,65 ~5,65 5,80"},            // degree
    {139,  {50},  "15,65 15,5|3,90 3,81|27,90 27,81"},                                 // i diaeresis
    {140,  {50},  "15,65 15,5|0,78 15,95 30,78"},                                      // i circumflex
    {141,  {40},  "15,65 15,5|2,95 19,78"},                                            // i grave
    {145,  {107}, "8,58 ~14,65 25,65 ~44,65 44,46 44,28 ~44,5 22,5 ~5,5 5,21 ~5,37 22,37 "  // ae
                  "84,37 ~84,65 64,65 ~44,65 44,42|44,30 ~44,5 65,5 ~76,5 82,12"},
    {146,  {115}, "3,5 42,95 92,95|52,95 52,5 92,5|52,52 85,52|14,30 52,30"},          // AE
    {155,  {70},  "47,67 ~41,75 29,75 ~5,75 5,46 ~5,17 29,17 ~41,17 47,25|29,90 29,2"},  // cent
    {156,  {82},  "56,82 ~52,95 38,95 ~19,95 19,73 19,28 ~19,12 5,5 58,5|5,52 41,52"},   // pound
    {157,  {85},  "3,95 33,52 63,95|33,52 33,5|12,47 54,47|12,28 54,28"},              // yen
    {200,  {-25}},     // these three only move the pen, for overstrikes and raised text
    {201,  {-5, 50}},
    {202,  {-5, -50}},
    {225,  {77},  "5,5 5,73 ~5,95 26,95 ~46,95 46,76 ~46,57 25,57 ~53,57 53,31 ~53,5 29,5 21,6"},  // sharp s
    {230,  {76},  "5,65 5,-25|5,26 ~5,5 26,5 ~48,5 48,28|48,65 48,14 53,5"},           // micro
    {253,  {55},  "5,86 ~7,97 18,97 ~31,97 31,85 ~31,79 25,73 5,53 32,53"},            // raised 2
};
// clang-format on

// Marks, as they stand over or under a small letter.
constexpr std::string_view kAcute = "20,78 36,95";
// The marks that stand over a letter lie between 75 and 95, clear of the 65 that small letters
// reach. They are centred near x = 27, as the small a, e, o and u are.
constexpr std::string_view kGrave = "18,95 34,78";
constexpr std::string_view kCircumflex = "11,78 27,95 43,78";
constexpr std::string_view kDiaeresis = "14,90 14,81|40,90 40,81";
constexpr std::string_view kRing = "19,85 ~19,95 27,95 ~35,95 35,85 ~35,75 27,75 ~19,75 19,85";
// Begins on the base line at x = 28, where the curve of the small c has its lowest point, and
// hangs down from there.
constexpr std::string_view kCedilla = "28,5 25,-6 ~37,-6 37,-15 ~37,-25 19,-24";
// A capital under a mark is drawn lower, so that the mark stays within the height of a capital.
constexpr int kMarkedCapitalTop = 72;
constexpr int kCapitalTop = 95;
constexpr int kBaseLine = 5;
// Capital A and O have their middle at x = 35 and the marks have theirs near 27, so the mark moves
// 8 to the right.
constexpr GlyphPoint kOverCapital{8, 0};

struct MarkedLetter {
  uint8_t code;
  // Must have an entry in kGlyphs, because its strokes and advance are copied from there.
  char letter;
  std::string_view mark;
  // Moves the mark and leaves the letter where it is. Capital C takes 6, which brings the start of
  // the cedilla from x = 28 to 34, the lowest point of that curve.
  GlyphPoint shift;
  // Set for a capital with its mark above. C with a cedilla keeps its full height, since that mark
  // hangs below.
  bool lowered = false;
};

// clang-format off
constexpr MarkedLetter kMarkedLetters[] = {
    {128, 'C', kCedilla, {6, 0}},
    {129, 'u', kDiaeresis},
    {130, 'e', kAcute},
    {131, 'a', kCircumflex},
    {132, 'a', kDiaeresis},
    {133, 'a', kGrave},
    {134, 'a', kRing},
    {135, 'c', kCedilla},
    {136, 'e', kCircumflex},
    {137, 'e', kDiaeresis},
    {138, 'e', kGrave},
    {142, 'A', kDiaeresis, kOverCapital, true},
    {143, 'A', kRing, kOverCapital, true},
    {144, 'E', kAcute, {3, kOverCapital.y}, true},
    {147, 'o', kCircumflex},
    {148, 'o', kDiaeresis},
    {150, 'u', kCircumflex},
    {151, 'u', kGrave},
    {153, 'O', kDiaeresis, kOverCapital, true},
    {154, 'U', kDiaeresis, {5, kOverCapital.y}, true},
};
// clang-format on

GlyphPoint ParsePoint(std::string_view word, GlyphPoint shift) {
  const auto take_number = [&] {
    // Each call takes the next number off the front of `word`. The tilde is among the separators,
    // so "~5,95" reads as 5 and 95.
    return static_cast<int>(platform::LeadingNumber(platform::TakeWord(word, "~,")).value());
  };
  // Braces evaluate from left to right, so x is read before y. Function arguments in parentheses
  // would not promise that order.
  return {take_number() + shift.x, take_number() + shift.y};
}

// The middle of the quarter ellipse between `from` and `to`. More points would slow every repaint.
GlyphPoint RoundOff(GlyphPoint from, GlyphPoint corner, GlyphPoint to) {
  // Adds up the offsets from the corner to its two neighbours and goes a part of the way along
  // them. In the figure 0, the corner 5,95 between 5,66 and 27,95 has offsets of 22 across and -29
  // up, which give 6 and -8, so the pen passes 11,87 instead.
  const auto inward = [](int a, int b) { return static_cast<int>(std::lround(0.28 * (a + b))); };
  return {corner.x + inward(from.x - corner.x, to.x - corner.x),
          corner.y + inward(from.y - corner.y, to.y - corner.y)};
}

// Appends to `moves` and never clears it, which is how a mark joins the strokes of its letter. The
// outline "5,95 5,35|5,14 5,5" becomes a move to 5,95, a line to 5,35, a move to 5,14 and a line
// to 5,5.
void AddOutline(std::vector<PenMove>& moves, std::string_view outline, GlyphPoint shift = {}) {
  for (const std::string_view stroke : platform::SplitWords(outline, "|")) {
    const std::vector<std::string_view> words = platform::SplitWords(stroke);
    for (size_t i = 0; i < words.size(); ++i) {
      GlyphPoint point = ParsePoint(words[i], shift);
      if (words[i].starts_with('~')) {
        // A rounded corner needs a point on each side within its stroke, so a tilde may stand on
        // neither the first nor the last word. The point before it was shifted when it was stored,
        // so the one after it is parsed with the same shift.
        point = RoundOff(moves.back().to, point, ParsePoint(words[i + 1], shift));
      }
      // The first point of a stroke is reached with the pen up, which keeps separate strokes from
      // being joined.
      moves.push_back({point, i > 0});
    }
  }
}

// Squeezes heights towards the base line and leaves widths alone. The top at 95 goes to 72, the
// base line at 5 stays, and the bar of an A at 30 goes to 5 + 25 * 67 / 90 = 23.
int Lowered(int y) {
  return kBaseLine + (y - kBaseLine) * (kMarkedCapitalTop - kBaseLine) / (kCapitalTop - kBaseLine);
}

// Filled during static initialisation, so initialisers of static objects in other source files
// cannot count on finding it ready.
const auto StrokeFont = [] {
  // One place for each value of a uint8_t, so a lookup needs no range check. A place left empty
  // means that the code has no glyph.
  std::array<std::optional<StrokeShape>, 256> font;
  for (const Glyph& glyph : kGlyphs) {
    font[glyph.code] = StrokeShape{.advance = glyph.advance};
    AddOutline(font[glyph.code]->moves, glyph.outline);
  }
  for (const MarkedLetter& marked : kMarkedLetters) {
    // A copy, so that lowering and marking leave the plain letter as it was. It brings the advance
    // along, and a marked letter is therefore as wide as a plain one.
    font[marked.code] = font[marked.letter];
    // Must come before the mark is added, or the mark would be squeezed as well and its top would
    // drop from 95 to 72.
    if (marked.lowered) {
      for (PenMove& move : font[marked.code]->moves) move.to.y = Lowered(move.to.y);
    }
    AddOutline(font[marked.code]->moves, marked.mark, marked.shift);
  }
  return font;
}();

}  // namespace

const StrokeShape* FindStrokeShape(uint8_t code) {
  // Code 149 is in neither table and gives null. Code 0 has an entry, and gives a shape without
  // strokes or advance.
  return StrokeFont[code] ? &*StrokeFont[code] : nullptr;
}

}  // namespace objecteditor
