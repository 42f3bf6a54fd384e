/*
 * Translates a project's netlist into two text forms, one of drawing symbols with numeric pin
 * codes and one in PADS-PCB ASCII. Both go through Translate, which reads the source whole, lets
 * an append function build the output in memory and then replaces the target. Each append function
 * takes the parts before the nets, because its reader moves only forward. Pin letters are mapped
 * the same way in both forms.
 */
#include "projecttools/pcbnetlist/pcb_netlists.h"

#include "platform/system/format.h"
#include "platform/system/paths.h"
#include "projecttools/netlist.h"
#include "projecttools/pcb_package.h"

namespace projecttools {
namespace {

using namespace platform;

constexpr size_t kPinsOnALine = 10;

struct PinCode {
  char type;
  std::string_view code;
  std::string_view net;  // empty for any
};

constexpr char kPowerPin = '@';
// The first row that fits wins. A power pin is coded by its net, so @ on GND gives 100, while the
// other types have one code whatever the net.
constexpr PinCode kPinCodes[] = {
    {'T', "20"},
    {'O', "21"},
    {'B', "22"},
    {'I', "23"},
    {kPowerPin, "101", "+5"},
    {kPowerPin, "100", "GND"},
    {kPowerPin, "107", "VEE"},
};

// Transistors, diodes and potentiometers have letters on the page and numbers on the board.
struct PinLetters {
  std::string_view letters;
  std::string_view number;
};

constexpr PinLetters kPinLetters[] = {{"CGLT", "1"}, {"BDRA", "2"}, {"ESW", "3"}};

std::string_view MapPinTypeCode(std::string_view type, std::string_view net) {
  for (const PinCode& row : kPinCodes) {
    if (type.starts_with(row.type) && (row.net.empty() || row.net == net)) return row.code;
  }
  // A power pin on a net outside the table keeps its type text as the code; other unlisted types,
  // an empty one included, become 1.
  return type.starts_with(kPowerPin) ? type : "1";
}

std::string_view MapPinLetter(std::string_view name) {
  for (const PinLetters& row : kPinLetters) {
    // Only a name of one letter is mapped, so B becomes 2 while a name such as B1 stays as it is.
    if (name.size() == 1 && Contains(row.letters, name)) return row.number;
  }
  return name;
}

void AppendNetInput(std::string& out, std::string_view netlist, std::string_view stem) {
  AppendFormat(out,
               "NETLIST,2\r\n(DRAWING,%s,1-1\r\n"
               "DATA,50,KALVER\r\nDATA,51,KALVER\r\nDATA,54,Apr 22 1993\r\n)\r\n",
               stem);
  NetlistReader reader(netlist, EmptyFields::kKeepPlace, Brackets::kFirstWord);
  while (const PartBlock* part = reader.NextPart()) {
    AppendFormat(out, "(SYM,1-%d,%d\r\nDATA,2,%s\r\nDATA,3,%s\r\n", part->page, part->instance,
                 part->designator, WithoutSymbolMark(part->type));
    for (const PartPin& pin : part->pins) {
      AppendFormat(out, "DATA,%s,%s\r\n", MapPinTypeCode(pin.type, pin.net),
                   MapPinLetter(pin.name));
    }
    out += ")\r\n";
  }
  while (const NetBlock* net = reader.NextNet()) {
    AppendFormat(out, "(SIG,,%s,1,5,%s\r\n", net->name, net->name);
    for (const NetPin& pin : net->pins) {
      AppendFormat(out, "PIN,1-%d,%d,%s,%s,%s\r\n", pin.page, pin.instance, pin.designator,
                   MapPinTypeCode(pin.type, net->name), MapPinLetter(pin.name));
    }
    out += ")\r\n";
  }
}

void AppendForward(std::string& out, std::string_view netlist) {
  out += "*PADS-PCB* FILE INFORMATION\r\n\r\n*PART*\r\n";
  NetlistReader reader(netlist, EmptyFields::kKeepPlace, Brackets::kWholeLine);
  while (const PartBlock* part = reader.NextPart()) {
    // The brackets are matched as whole lines here, so a block opened by anything but a lone [ is
    // left out of the part list.
    if (part->opening_line != "[") continue;
    AppendFormat(out, "%s\t%s\r\n", part->designator, WithoutSymbolMark(part->type_line));
  }
  out += "*NET*\r\n";
  while (const NetBlock* net = reader.NextNet()) {
    AppendFormat(out, "*SIGNAL* %s\r\n", net->name);
    for (size_t i = 0; i < net->pins.size(); ++i) {
      // Breaks before the 11th, 21st and later such pins, not after the 10th, so a net of exactly
      // ten pins gets no empty line.
      if (i > 0 && i % kPinsOnALine == 0) out += kLineEnd;
      AppendFormat(out, "%s.%s ", net->pins[i].designator, MapPinLetter(net->pins[i].name));
    }
    out += kLineEnd;
  }
  out += "*END*   OF ASCII OUTPUT FILE\r\n";
}

// One netlist made from another, with what to say of each when it does not open.
struct Translation {
  std::string source;
  Message no_source;
  std::string target;
  Message no_target;
};

bool Translate(const Translation& files, User& user, auto append_translation) {
  const auto fail = [&](FileError error, std::string_view path, const Message& cannot_open) {
    user.Tell(FileErrorMessage(error, path, cannot_open));
    return false;
  };
  const auto netlist = ReadFile(files.source);
  if (!netlist) return fail(netlist.Error(), files.source, files.no_source);
  std::string out;
  // Regrowing a text of many megabytes takes longer than making it.
  out.reserve(2 * netlist->size());
  append_translation(out, *netlist);
  // A target that is the source itself is refused as a failed open, which keeps the netlist from
  // being overwritten.
  const auto written =
      IsSameFile(files.source, files.target) ? FileError::Open : ReplaceFile(files.target, out);
  return written || fail(written.Error(), files.target, files.no_target);
}

}  // namespace

// For the stem C:\JOB\AMP this reads AMP.npl and writes AMP.sch in the same folder; the stem also
// goes into the drawing line.
bool WriteNetInputFile(std::string_view stem, User& user) {
  const std::string netlist = std::string(stem).append(kNetlistExtension);
  const Message failure{Format("ERROR: Opening File: %s\n", netlist), Icon::Information};
  return Translate(
      {netlist, failure, WithExtension(netlist, kNetInputExtension), failure}, user,
      [&](std::string& out, std::string_view text) { AppendNetInput(out, text, stem); });
}

bool WritePadsPcbNetlist(std::string_view netlist_path, User& user) {
  const std::string target = WithExtension(netlist_path, kForwardExtension);
  return Translate({std::string(netlist_path),
                    {Format("\nFile Not Found - %s", WithExtension(netlist_path, ".NPL"))},
                    target,
                    {Format("\nERROR -  Opening File - %s", target)}},
                   user, AppendForward);
}

}  // namespace projecttools
