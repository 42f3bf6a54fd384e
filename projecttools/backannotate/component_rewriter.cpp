/*
 * Tries a section move first, and a rename only when no move applied. For a move it finds the
 * part's multiple record, checks that the component matches the section it names, and takes the
 * new section id, template and pins from the target section. False means that nothing was moved or
 * renamed; an error means a damaged library and can come after the component is partly changed, so
 * the caller must not write it out.
 */
#include "projecttools/backannotate/component_rewriter.h"

#include <algorithm>
#include <optional>

#include "platform/system/format.h"
#include "platform/system/text.h"

namespace projecttools {
namespace {

using libstore::MultipleRecord;
using libstore::SectionRecord;
using pagefiles::ComponentInstance;
using platform::Format;

constexpr char kNoMultiple[] = "Multiple - %s \nNot Found in any Available Libraries";
constexpr char kMultipleTooLarge[] = "Multiple - %s \nString Table Not Found";
constexpr char kNoSectionLetter[] =
    "Section Id for Multiple - %s \nShould be alphabetic; preferablly 'a', 'b', etc.";
constexpr char kNoSuchSection[] = "Multiple - %s \nHas No Section %c for %s";
constexpr char kNoTemplate[] =
    "Template - %s \nNot Found in any Available Libraries\n"
    "Override Display Info will not be output";
constexpr char kTemplateTooLarge[] =
    "Template - %s \nString Table Not Found\nOverride Display Info at 0, 0";
constexpr char kNoVariablePin[] =
    "Template - %s \nNot Enough VARIBLE Pins to Match with Overrides - Mult: %s";

// A is the first section. Null when the multiple has none for the letter.
const SectionRecord* FindSection(const MultipleRecord& multiple, char letter) {
  // Only capitals pass, so the subtraction can't go below zero: C gives 2, which needs at least
  // three sections.
  if (!platform::IsUpper(letter)) return nullptr;
  const size_t index = letter - 'A';
  return index < multiple.sections.size() ? &multiple.sections[index] : nullptr;
}

// Counts from 1. Null when there are fewer.
const libstore::TemplatePin* FindVariablePin(const libstore::TemplateRecord& record, size_t n) {
  for (const libstore::TemplatePin& pin : record.pins) {
    // `n` drops only at variable pins: with n = 2 and pins that are fixed, variable, fixed,
    // variable, the fourth is returned. `n` must start at 1 or more, or it would wrap round.
    if (pin.variable && --n == 0) return &pin;
  }
  return nullptr;
}

pagefiles::OptionalText PinText(const std::string& text, const libstore::TextAttribute& attribute) {
  if (text.empty()) return std::nullopt;
  return pagefiles::PlaceText(text, attribute);
}

}  // namespace

ComponentRewriter::Applied ComponentRewriter::RewriteComponent(ComponentInstance& component) {
  if (!component.refd) return false;
  const Applied moved = ApplyWasIs(component);
  // A move has already written the part's final name, so a rename on top of it could change the
  // name twice.
  if (!moved || *moved) return moved;
  return changes_.ApplyRename(component.refd->text);
}

ComponentRewriter::Applied ComponentRewriter::ApplyWasIs(ComponentInstance& component) {
  const std::vector<SectionMove> moves = changes_.MovesOf(component.refd->text);
  if (moves.empty()) return false;

  // A record that memory can't hold is reported like one that is missing, and the run goes on.
  const auto looked_up = platform::UnlessOutOfMemory(
      [&] { return std::optional(libraries_.LookupMultipleRecord(component.component_name)); },
      [&] { problems_.Report({Format(kMultipleTooLarge, component.component_name)}); });
  if (!looked_up) return false;
  const auto& multiple = *looked_up;
  if (!multiple) return multiple.Error();
  const char letter = component.section ? platform::ToUpper(component.section->text[0]) : '\0';
  if (!*multiple || !platform::IsLetter(letter)) {
    problems_.Report(
        {Format(*multiple ? kNoSectionLetter : kNoMultiple, component.component_name)});
    return false;
  }

  const SectionRecord* section = FindSection(**multiple, letter);
  // A component whose template isn't the one its section calls for doesn't move, though it can
  // still be renamed.
  if (!section || section->template_name != component.template_name) return false;
  const auto move =
      std::ranges::find(moves, letter, [](const SectionMove& move) { return move.was.letter; });
  if (move == moves.end()) return false;
  return MoveTo(move->is, **multiple, component);
}

ComponentRewriter::Applied ComponentRewriter::MoveTo(const Gate& place,
                                                     const MultipleRecord& multiple,
                                                     ComponentInstance& component) {
  const SectionRecord* section = FindSection(multiple, place.letter);
  // Checked before anything is written, so a refused move leaves the component whole.
  if (!section) {
    problems_.Report(
        {Format(kNoSuchSection, component.component_name, place.letter, component.refd->text)});
    return false;
  }
  component.refd->text = place.refd;
  component.section->text = section->id;
  // Must come before RebuildPins, which looks the template up by this name.
  component.template_name = section->template_name;
  if (const auto rebuilt = RebuildPins(*section, component); !rebuilt) return rebuilt.Error();
  return true;
}

platform::Result<void, platform::Message> ComponentRewriter::RebuildPins(
    const SectionRecord& section, ComponentInstance& component) {
  // The old pins belong to the section left behind; a new section without overrides leaves the
  // list empty.
  component.pins.clear();
  if (section.overrides.empty()) return {};
  const auto found = platform::UnlessOutOfMemory(
      [&] { return std::optional(libraries_.LookupTemplateRecord(component.template_name)); },
      [&] { problems_.Report({Format(kTemplateTooLarge, component.template_name)}); });
  // Stays null when the template is missing or too large for memory. The pins are then still made,
  // with number and swap group but no texts.
  const libstore::TemplateRecord* shape = nullptr;
  if (found) {
    if (!*found) return found->Error();
    shape = **found;
    if (!shape) problems_.Report({Format(kNoTemplate, component.template_name)});
  }

  for (const libstore::PinOverride& wanted : section.overrides) {
    pagefiles::InstancePin pin{platform::Narrow16(component.pins.size()), wanted.swap_group};
    // Pin numbers count from 0 and variable pins from 1, so the third override, pin 2, takes its
    // text places from the third variable pin.
    if (const auto* place = shape ? FindVariablePin(*shape, pin.number + 1) : nullptr) {
      pin.name = PinText(wanted.name, place->name_attribute);
      pin.label = PinText(wanted.label, place->label_attribute);
    } else if (shape) {
      problems_.Report({Format(kNoVariablePin, component.template_name, component.component_name)});
    }
    component.pins.push_back(std::move(pin));
  }
  return {};
}

}  // namespace projecttools
