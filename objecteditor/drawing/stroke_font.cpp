/*
 * Walks a text character by character, moves a cursor along an unturned base line and turns each
 * glyph's pen moves into strokes on the page. Codes in angle brackets insert the date, the time or
 * special glyphs, or switch a rule line on and off. Drawing and measuring take the same path, so
 * that both arrive at the same end point for the same characters.
 */
#include "objecteditor/drawing/stroke_font.h"

#include <array>
#include <optional>

#include "objecteditor/drawing/glyphs.h"
#include "platform/system/clock.h"
#include "platform/system/format.h"

namespace objecteditor {
namespace {

// Positions are kept in glyph units times the height, which makes hundredths of a mil.
constexpr int kUnitsPerMil = 100;
constexpr int kRuleMargin = 10 * kUnitsPerMil;

enum Rule { kOverline, kStrikeThrough, kUnderline };
constexpr Rule kRules[] = {kOverline, kStrikeThrough, kUnderline};

// Serves one text only, since the cursor is not set back. It refers to the caller's layout, which
// must outlive it.
class TextWriter {
 public:
  // Without `strokes` it only measures.
  TextWriter(const TextLayout& layout, std::vector<Stroke>* strokes)
      : layout_(layout), strokes_(strokes) {}

  LongPoint Write(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '<' && i + 2 < text.size() && text[i + 2] == '>') {
        WriteCode(text[i + 1]);
        i += 2;
      } else {
        DrawStrokeShape(text[i]);
      }
    }
    // A rule still open when the text ends is closed here; otherwise its line would never be
    // stored.
    for (const Rule rule : kRules) {
      if (rule_starts_[rule]) Toggle(rule);
    }
    const LongPoint end = Turn(ends_in_glyph_ ? Slant(cursor_) : cursor_);
    return {layout_.start.x + NearestMil(end.x), layout_.start.y + NearestMil(end.y)};
  }

 private:
  void WriteCode(char letter) {
    switch (letter) {
      case 'D': {
        const platform::DateTime now = platform::TheClock().LocalTime();
        return WritePlain(platform::Format("%02d/%02d/%02d", now.month, now.day, now.year % 100));
      }
      case 'T': {
        const platform::DateTime now = platform::TheClock().LocalTime();
        return WritePlain(platform::Format("%02d:%02d:%02d", now.hour, now.minute, now.second));
      }
      case 'd': return DrawStrokeShape(127);
      case 'p': return DrawStrokeShape(128);
      case 'c': return DrawStrokeShape(129);
      case 'o': return Toggle(kOverline);
      case 's': return Toggle(kStrikeThrough);
      case 'u': return Toggle(kUnderline);
      default: return DrawStrokeShape('<');
    }
  }

  void WritePlain(std::string_view text) {
    for (const char character : text) DrawStrokeShape(character);
  }

  // Takes an unsigned byte, so characters above 127 do not turn negative in the lookup. A code
  // without a shape draws nothing and leaves the cursor where it is.
  void DrawStrokeShape(uint8_t code) {
    const StrokeShape* shape = FindStrokeShape(code);
    ends_in_glyph_ = shape != nullptr;
    if (!shape) return;
    if (strokes_) {
      LongPoint previous;
      for (const PenMove& move : shape->moves) {
        // The slant runs along the text's own base line, so it has to come before the turn, and
        // the start of the text is added last.
        const LongPoint next = OnPage(Turn(Slant(FromCursor(move.to))));
        if (move.draws) strokes_->push_back({previous, next});
        previous = next;
      }
    }
    cursor_ = FromCursor(shape->advance);
  }

  void Toggle(Rule rule) {
    if (!strokes_) return;
    const int64_t height = int64_t{layout_.height} * kUnitsPerMil;
    // Indexed by Rule, so the order must match the enum. At a height of 50 mils the rules lie 60
    // and 25 mils above the base line and 10 below it.
    const int64_t rises[] = {height + kRuleMargin, height / 2, -kRuleMargin};
    const LongPoint point = OnPage(Turn({cursor_.x - kRuleMargin, cursor_.y + rises[rule]}));
    if (std::optional<LongPoint>& start = rule_starts_[rule]) {
      strokes_->push_back({*start, point});
      start.reset();
    } else {
      start = point;
    }
  }

  LongPoint FromCursor(GlyphPoint point) const {
    return {cursor_.x + int64_t{point.x} * layout_.height,
            cursor_.y + int64_t{point.y} * layout_.height};
  }
  LongPoint Slant(LongPoint point) const {
    return layout_.slanted ? LongPoint{point.x + point.y / 4, point.y} : point;
  }
  LongPoint Turn(LongPoint point) const {
    return layout_.angle == 0 ? point : RotatePointLong(point, layout_.angle);
  }
  LongPoint OnPage(LongPoint point) const {
    return {layout_.start.x + (point.x + kUnitsPerMil / 2) / kUnitsPerMil,
            layout_.start.y + (point.y + kUnitsPerMil / 2) / kUnitsPerMil};
  }
  // Integer division cuts toward 0, so half a mil is first added away from 0: 150 units give 2
  // mils and -150 give -2.
  static int64_t NearestMil(int64_t units) {
    return (units + SignOf(units) * kUnitsPerMil / 2) / kUnitsPerMil;
  }

  const TextLayout& layout_;
  std::vector<Stroke>* strokes_;
  LongPoint cursor_;  // from the start of the text, neither slanted nor turned
  bool ends_in_glyph_ = false;
  std::array<std::optional<LongPoint>, std::size(kRules)> rule_starts_;
};

}  // namespace

LongPoint DrawStrokeText(std::string_view text, const TextLayout& layout,
                         std::vector<Stroke>& strokes) {
  return TextWriter(layout, &strokes).Write(text);
}

// The clock is read anew on each call, so a text with <T> may hold other digits when it is drawn.
LongPoint MeasureStrokeText(std::string_view text, const TextLayout& layout) {
  return TextWriter(layout, nullptr).Write(text);
}

}  // namespace objecteditor
