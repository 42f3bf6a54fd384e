/*
 * Turns a netlist into one bill file: it reads the netlist text and the format line, builds a Bill
 * from the part blocks, renders it in the chosen form and writes it beside the netlist. An empty
 * result from one stage stops the ones after it, so a failure comes out of MakeBomOutput as none.
 * The stages run under a guard that gives each its own message when memory runs out.
 */
#include "projecttools/bom/outputs.h"

#include "platform/system/format.h"
#include "platform/system/paths.h"
#include "projecttools/bom/tables.h"
#include "projecttools/bom/text_bill.h"
#include "projecttools/tool_frame.h"

namespace projecttools {
namespace {

using platform::Format;
using platform::User;

// In the order of BomForm.
constexpr std::string_view kExtensions[] = {".BOM", ".WKS", ".DBF", ".SDF", ".TXT"};

// Runs a step, and tells `no_memory` when memory runs out in it.
auto UnlessNoMemory(std::string_view no_memory, User& user, const auto& step) {
  // The callers take an empty or false result as failure, so a step should return an optional or a
  // bool.
  return platform::UnlessOutOfMemory(step, [&] { user.Tell({std::string(no_memory)}); });
}

std::optional<BomFormat> ReadFormat(const BomSettings& settings, User& user) {
  const auto format = ParseBomFormat(settings.lines[BomSettings::kFormat]);
  if (format) return *format;
  user.Tell(format.Error());
  return std::nullopt;
}

std::optional<Bill> ReadBill(std::string_view netlist_path, const BomSettings& settings,
                             User& user) {
  const auto text = UnlessNoMemory("Not Enough Memory for String Table Buffer", user,
                                   [&] { return ReadInput(netlist_path, user); });
  if (!text) return std::nullopt;
  const auto format = UnlessNoMemory("Not Enough Memory for BOM3 Link List", user,
                                     [&] { return ReadFormat(settings, user); });
  if (!format) return std::nullopt;
  // Wrapped in an optional so that having no bill can be told apart from a bill without items.
  return UnlessNoMemory("Not Enough Memory for BOM3 Node", user,
                        [&] { return std::optional(ReadPartBlocks(*text, *format)); });
}

std::optional<std::string> WriteBill(BomForm form, const Bill& bill, const BomSettings& settings,
                                     User& user) {
  switch (form) {
    case BomForm::Text: return WriteBomText(bill, settings, user);
    case BomForm::Worksheet: return WriteWorksheet(bill);
    case BomForm::Dbase: return WriteDbaseTable(bill);
    case BomForm::FixedColumn: return WriteFixedColumnText(bill);
    // Leaves the switch for the return below it, so that the function ends in a return whatever
    // the value of `form`.
    case BomForm::Delimited: break;
  }
  return WriteDelimitedText(bill);
}

}  // namespace

std::optional<std::string> MakeBomOutput(BomForm form, std::string_view netlist_path,
                                         const BomSettings& settings, User& user) {
  const auto bill = ReadBill(netlist_path, settings, user);
  if (!bill) return std::nullopt;
  // The form's number picks the extension: Dbase is 2, which gives `.DBF`. A new form needs its
  // entry at the same place in both lists.
  const std::string path = platform::WithExtension(netlist_path, kExtensions[size_t(form)]);
  const bool written = UnlessNoMemory("Not Enough Memory for REFD Link List", user, [&] {
    const auto bytes = WriteBill(form, *bill, settings, user);
    // The whole file is made in memory first, so a bill that does not fit its form is reported
    // before WriteOutput is called.
    if (!bytes) {
      user.Tell({Format("ERROR - The BOM is too Large for this Kind of File:\n %s", path)});
    }
    return bytes && WriteOutput(path, *bytes, {netlist_path}, user);
  });
  return written ? std::optional(path) : std::nullopt;
}

}  // namespace projecttools
