// Netlists as the host writes them, for tests and benchmarks.
#pragma once

#include <string>
#include <vector>

#include "platform/system/format.h"
#include "platform/system/text.h"

namespace test {

struct NetlistPart {
  std::string designator;
  std::string type = "RES";
  int page = 1;
  std::vector<std::string> descriptions;  // up to eight
  std::vector<std::string> parameters;    // up to eight
  std::vector<std::string> pins;          // each "name,type,net,number"
};

// The parts first, then the nets. Instances are numbered from 1.
class NetlistText {
 public:
  NetlistText& Part(NetlistPart part) {
    part.descriptions.resize(8);
    part.parameters.resize(8);
    Lines({"[", part.type, platform::Format("%d,%s,%d", ++parts_, part.designator, part.page), ""});
    return Lines(part.descriptions).Lines(part.parameters).Lines(part.pins).Lines({"]"});
  }

  // Each pin is "instance,designator,type,name,page".
  NetlistText& Net(const std::string& name, const std::vector<std::string>& pins) {
    return Lines({"(", platform::Format("%s,%d", name, ++nets_)}).Lines(pins).Lines({")"});
  }

  const std::string& Text() const { return text_; }

 private:
  NetlistText& Lines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) text_.append(line).append(platform::kLineEnd);
    return *this;
  }

  std::string text_;
  int parts_ = 0;
  int nets_ = 0;
};

// `count` two-pin parts in a ring of as many nets, on 99 pages, with `values` different values.
// With `one_net`, all pins are on a single net instead.
inline std::string LargeNetlist(int count, int values, bool one_net = false) {
  using platform::Format;
  const auto net = [&](int i) { return Format("N%d", one_net ? 0 : i % count); };
  const auto page = [](int i) { return i % 99 + 1; };
  NetlistText netlist;
  for (int i = 0; i < count; ++i) {
    const std::string value = Format("%d", i * int64_t{7919} % values);
    netlist.Part({.designator = Format("R%d", i + 1),
                  .page = page(i),
                  .descriptions = {"RES-" + value, "Resistor, metal film, <P1> ohm, <P2>"},
                  .parameters = {value, "1%"},
                  .pins = {"1,I," + net(i) + ",1", "2,O," + net(i + 1) + ",2"}});
  }
  std::vector<std::string> pins;
  for (int i = 0; i < count; ++i) {
    const int before = (i + count - 1) % count;
    pins.push_back(Format("%d,R%d,O,2,%d", before + 1, before + 1, page(before)));
    pins.push_back(Format("%d,R%d,I,1,%d", i + 1, i + 1, page(i)));
    if (one_net && i + 1 < count) continue;
    netlist.Net(net(i), pins);
    pins.clear();
  }
  return netlist.Text();
}

}  // namespace test
