/*
 * Builds a page from the statements of a description, using a library for the parts. MakePage
 * sends each statement to the code for its keyword, which reads the words from left to right and
 * uses them up. A part is resolved in two steps: FindGate finds its section under one of three
 * record kinds, and that section names the template that gives the shape and pins. Whatever can't
 * be read or found ends in an exception.
 */
#include "examples/builder/design.h"

namespace example {
namespace {

using namespace libstore;
using pagefiles::ComponentInstance;
using pagefiles::TextRecord;

constexpr int16_t kTextHeight = 125;

// One section of a part, whichever kind of library object the part is.
struct Gate {
  PartTexts texts;
  SectionRecord section;
  bool of_several = false;
};

// An error while reading throws; an empty result means only that the library has no record of this
// kind by that name, so FindGate can go on to the next kind.
template <LibraryRecord Record>
std::optional<Record> Lookup(Library& library, std::string_view name) {
  auto record = library.Lookup<Record>(name);
  if (!record) throw Failure(LibraryErrorMessage(record.Error(), library.Path()).text);
  return std::move(*record);
}

// The id is checked only against the sections of a MultipleRecord. The other two kinds have one
// section, which takes whatever id the description gives.
Gate FindGate(Library& library, const std::string& name, const std::string& id) {
  if (const auto part = Lookup<ComponentRecord>(library, name)) {
    return {*part, {part->template_name, id}};
  }
  if (const auto part = Lookup<ConnectorRecord>(library, name)) {
    return {*part, {part->template_name, id, part->pins}};
  }
  if (const auto part = Lookup<MultipleRecord>(library, name)) {
    for (const SectionRecord& section : part->sections) {
      if (section.id == id) return {*part, section, true};
    }
  }
  throw Failure("the library has no section " + id + " of " + name);
}

// Braces evaluate from left to right, so x is read before y. Function arguments would not
// guarantee that.
Point TakePoint(Statement& statement) { return {statement.Number(), statement.Number()}; }

ComponentInstance PlacePart(Statement& statement, Library& library) {
  const std::string designator = statement.Word();
  const std::string id = statement.Word();
  const Gate gate = FindGate(library, statement.Word(), id);
  // A template that the library lacks makes value() throw std::bad_optional_access.
  const TemplateRecord shape = Lookup<TemplateRecord>(library, gate.section.template_name).value();
  ComponentInstance part{.refd = pagefiles::PlaceText(designator, shape.refd),
                         .type = pagefiles::PlaceText(gate.texts.device_type, shape.type),
                         .section = pagefiles::PlaceText(id, shape.section),
                         .component_name = gate.texts.name,
                         .template_name = shape.name,
                         .descriptors = gate.texts.descriptors,
                         .flags = {.library_part = 1, .has_sections = gate.of_several},
                         .origin = TakePoint(statement),
                         .corner1 = shape.corner1,
                         .corner2 = shape.corner2,
                         .template_pin_count = platform::Narrow16(shape.pins.size())};
  // Rest has to come after the origin has been read, or the text would begin with the coordinates.
  part.params[0] = pagefiles::PlaceText(statement.Rest(), shape.params[0]);
  for (const TemplatePin& pin : shape.pins) {
    if (!pin.variable) continue;
    // Overrides are counted over the variable pins alone. If the first and third of three pins are
    // variable, they take overrides 0 and 1, while template_pin_count is still 3. Too few
    // overrides make at() throw.
    const PinOverride& own = gate.section.overrides.at(part.pins.size());
    part.pins.push_back({platform::Narrow16(part.pins.size()), own.swap_group,
                         pagefiles::PlaceText(own.name, pin.name_attribute),
                         pagefiles::PlaceText(own.label, pin.label_attribute)});
  }
  return part;
}

pagefiles::WireRecord TakeWire(Statement& statement) {
  pagefiles::WireRecord wire;
  // Each segment starts where the last one ended: "0 0 100 0 100 200" gives two segments that meet
  // at 100,0. A single point gives a wire without segments.
  for (Point from = TakePoint(statement); !statement.AtEnd(); from = wire.segments.back().to) {
    wire.segments.push_back({from, TakePoint(statement)});
  }
  return wire;
}

}  // namespace

pagefiles::Page MakePage(std::vector<Statement> statements, Library& library) {
  pagefiles::Page page;
  for (Statement& statement : statements) {
    if (statement.Is("part")) {
      page.components.push_back(PlacePart(statement, library));
    } else if (statement.Is("wire")) {
      page.wires.push_back(TakeWire(statement));
    } else if (statement.Is("dot")) {
      page.dots.push_back(TakePoint(statement));
    } else if (statement.Is("text")) {
      const Point place = TakePoint(statement);
      page.graphics.emplace_back(
          TextRecord{.text = statement.Rest(), .position = place, .height = kTextHeight});
    } else {
      statement.Refuse();
    }
  }
  return page;
}

}  // namespace example
