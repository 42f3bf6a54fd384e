// A small library of logic gates, and pages with such gates on them, for tests and benchmarks.
#pragma once

#include <string>
#include <vector>

#include "libstore/library.h"
#include "pagefiles/page_file.h"
#include "pagefiles/project_file.h"

namespace test {

// Its first pin is a power pin, which no section overrides. `x` tells one template from another.
inline libstore::TemplateRecord GateTemplate(const std::string& name, int16_t x) {
  libstore::TemplateRecord record{.name = name, .pins = {{.attribute = '@'}}};
  for (int16_t y = 1; y <= 3; ++y) {
    record.pins.push_back({.variable = true,
                           .name_attribute = {.position = {x, y}, .height = 50},
                           .label_attribute = {.position = {y, x}, .height = 60}});
  }
  return record;
}

// The first gate is drawn with the power pins, and so has a template of its own.
inline libstore::MultipleRecord QuadNand() {
  libstore::MultipleRecord record;
  record.name = "7400";
  record.sections = {{"NANDP", "a", {{"1", 'X', "A"}, {"2", 'X', "B"}, {"3", 0, "Y"}}},
                     {"NAND", "b", {{"4", 'X', "A"}, {"5", 'X', "B"}, {"6", 0, "Y"}}},
                     {"NAND", "c", {{"9", 'X', "A"}, {"10", 'X', "B"}, {"8", 0, "Y"}}},
                     {"NAND", "d", {{"12", 'X', "A"}, {"13", 'X', "B"}, {"11", 0, "Y"}}}};
  return record;
}

template <typename... Records>
std::string LibraryOf(const Records&... records) {
  platform::MemoryFile file;
  auto library = libstore::Library::Create(file);
  if (!(library.Append(records, libstore::DuplicateRule::Keep) && ...)) return "";
  return file.Bytes();
}

inline std::string LogicLibrary() {
  return LibraryOf(QuadNand(), GateTemplate("NANDP", 100), GateTemplate("NAND", 200));
}

inline pagefiles::ComponentInstance Resistor(const std::string& refd) {
  return {.refd = {{.text = refd, .color = 0xFF, .position = {10, 20}, .height = 100}},
          .type = {{""}},
          .component_name = "RES",
          .template_name = "RES",
          .params = {pagefiles::TextRecord{"4k7"}},
          .descriptors = {"Resistor"},
          .pins = {{.number = 0, .name = {{"1"}}}, {.number = 1, .name = {{"2"}}}}};
}

// A gate of the quad NAND as the schematic editor would have placed it; `letter` is 'a' to 'd'.
inline pagefiles::ComponentInstance Nand(const std::string& refd, char letter) {
  const libstore::SectionRecord section = QuadNand().sections.at(letter - 'a');
  pagefiles::ComponentInstance gate{.refd = {{.text = refd, .height = 100}},
                                    .type = {{"74LS00"}},
                                    .section = {{.text = section.id, .height = 80}},
                                    .component_name = "7400",
                                    .template_name = section.template_name};
  const int16_t x = letter == 'a' ? 100 : 200;
  int16_t y = 0;
  for (const auto& [name, group, label] : section.overrides) {
    const int16_t number = y++;
    gate.pins.push_back({number,
                         group,
                         {{.text = name, .position = {x, y}, .height = 50, .weight = 0}},
                         {{.text = label, .position = {y, x}, .height = 60, .weight = 0}}});
  }
  return gate;
}

inline std::string PageOf(std::vector<pagefiles::ComponentInstance> components) {
  return *pagefiles::EncodePage({.dots = {{5, 6}}, .components = std::move(components)});
}

inline std::string ProjectOf(std::vector<std::string> pages) {
  return *pagefiles::EncodeProject({.pages = std::move(pages)});
}

}  // namespace test
