#include "converter/pages/wires.h"

#include <algorithm>
#include <unordered_map>

#include "platform/system/format.h"

namespace converter {
namespace {

// The straight pieces of a page that no chain has taken yet, by the points at which they end.
class LoosePieces {
 public:
  explicit LoosePieces(const std::vector<const WirePiece*>& pieces)
      : pieces_(pieces), used_(pieces.size()) {
    ends_.reserve(2 * pieces.size());
    for (size_t i = pieces.size(); i-- > 0;) {
      if (!pieces[i]->IsStraight()) continue;
      ends_[KeyOf(pieces[i]->from)].push_back(i);
      ends_[KeyOf(pieces[i]->to)].push_back(i);
    }
  }

  // False when the piece has been taken before.
  bool Take(size_t index) {
    if (used_[index]) return false;
    used_[index] = true;
    return true;
  }

  // Takes the page's first loose piece that ends at `point`, and gives its other end.
  std::optional<LegacyPoint> FollowFrom(LegacyPoint point) {
    for (std::vector<size_t>& here = ends_[KeyOf(point)]; !here.empty(); here.pop_back()) {
      const WirePiece& piece = *pieces_[here.back()];
      if (Take(here.back())) return piece.from == point ? piece.to : piece.from;
    }
    return std::nullopt;
  }

 private:
  static uint32_t KeyOf(LegacyPoint point) { return uint32_t(point.x) << 16 | uint16_t(point.y); }

  const std::vector<const WirePiece*>& pieces_;
  std::vector<bool> used_;
  std::unordered_map<uint32_t, std::vector<size_t>> ends_;  // the page's first piece is last
};

// The segments run from the chain's far end back to its first piece.
pagefiles::WireRecord ChainFrom(const WirePiece& first, LoosePieces& loose, Sheet& sheet) {
  pagefiles::WireRecord wire;
  pagefiles::Point start = sheet.Place(first.from);
  for (std::optional end = first.to; end; end = loose.FollowFrom(*end)) {
    wire.segments.push_back({sheet.Place(*end), start});
    start = wire.segments.back().from;
  }
  std::ranges::reverse(wire.segments);
  return wire;
}

}  // namespace

std::vector<pagefiles::WireRecord> ConvertWires(const LegacyPage& page, Sheet& sheet,
                                                Conversion& conversion) {
  const std::vector<const WirePiece*> pieces = page.All<WirePiece>();
  LoosePieces loose(pieces);
  std::vector<pagefiles::WireRecord> wires;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const WirePiece& piece = *pieces[i];
    if (!piece.IsStraight()) {
      conversion.Warn(platform::Format("Diagonal Wires will Not Convert %d,%d %d,%d", piece.from.x,
                                       piece.from.y, piece.to.x, piece.to.y));
    } else if (loose.Take(i)) {
      wires.push_back(ChainFrom(piece, loose, sheet));
    }
  }
  return wires;
}

}  // namespace converter
