#include "libmanager/source/entry_writer.h"

#include "libmanager/source/item_writer.h"
#include "libstore/attribute_words.h"

namespace libmanager {
namespace {

using namespace libstore;

// No letter, or one that would not be read back as a word, is "?".
char LetterWord(char letter) {
  using namespace std::string_view_literals;
  return platform::Contains("\0\t\n\r "sv, {&letter, 1}) ? '?' : letter;
}

void WriteTextLine(SourceText& out, std::string_view text) { out.AddLine(RecordText(text)); }

// Leaves the line open, for the text of a pin.
SourceText& WriteTextAttributeLine(SourceText& out, const TextAttribute& attribute) {
  return out.AddPoint(attribute.position)
      .Add("%4s %9d %5d  %s  %s  %s", JustificationLetter(attribute.justification),
           attribute.height, attribute.angle, ColorName(attribute.color),
           TextStyleName(attribute.style), TextWeightName(attribute.weight));
}

void WriteTemplatePin(SourceText& out, const TemplatePin& pin) {
  out.Add("%s %8d %9d   %c  %c", pin.variable ? "V" : "F", pin.hot_spot.x, pin.hot_spot.y,
          LetterWord(pin.attribute), LetterWord(pin.group));
  out.EndLine();
  WriteTextAttributeLine(out, pin.name_attribute).Add("  %s", RecordText(pin.name)).EndLine();
  WriteTextAttributeLine(out, pin.label_attribute).Add("  %s", RecordText(pin.label)).EndLine();
}

void WritePinOverrides(SourceText& out, const std::vector<PinOverride>& pins) {
  constexpr char kObjectEditorsNoGroup = 1;
  out.Add("%d", pins.size()).EndLine();
  for (const PinOverride& pin : pins) {
    const char group = pin.swap_group == kObjectEditorsNoGroup ? '?' : LetterWord(pin.swap_group);
    out.Add("%s  %c  %s", RecordText(pin.name), group, RecordText(pin.label)).EndLine();
  }
}

void WritePartTexts(SourceText& out, const PartTexts& part) {
  WriteTextLine(out, part.device_type);
  WriteTextLine(out, part.package);
  out.AddLine(part.prefix);
  WriteTextLine(out, part.description);
  WriteTextLine(out, part.pspice_model);
  for (const std::string& parameter : part.parameters) WriteTextLine(out, parameter);
  for (const std::string& descriptor : part.descriptors) WriteTextLine(out, descriptor);
}

}  // namespace

void DecompileSymbol(SourceText& out, const SymbolRecord& symbol) {
  DecompileGraphicItems(out, symbol.items);
}

void DecompileTemplate(SourceText& out, const TemplateRecord& record) {
  WriteTextLine(out, record.demorgan_name);
  WriteTextLine(out, record.external_reference);
  out.AddPoint(record.corner1).EndLine();
  out.AddPoint(record.corner2).EndLine();
  WriteTextAttributeLine(out, record.refd).EndLine();
  WriteTextAttributeLine(out, record.type).EndLine();
  WriteTextAttributeLine(out, record.section).EndLine();
  for (const TextAttribute& param : record.params) WriteTextAttributeLine(out, param).EndLine();
  out.Add("%d", record.pins.size()).EndLine();
  for (const TemplatePin& pin : record.pins) WriteTemplatePin(out, pin);
  DecompileGraphicItems(out, record.items);
}

void DecompileComponent(SourceText& out, const ComponentRecord& component) {
  WritePartTexts(out, component);
  WriteTextLine(out, component.template_name);
  out.AddLine("a");
}

void DecompileMultiple(SourceText& out, const MultipleRecord& multiple) {
  WritePartTexts(out, multiple);
  out.Add(" %9d %9d", multiple.sections.size(), multiple.value).EndLine();
  for (const SectionRecord& section : multiple.sections) {
    WriteTextLine(out, section.template_name);
    WriteTextLine(out, section.id);
    WritePinOverrides(out, section.overrides);
  }
}

void DecompileLabel(SourceText& out, const LabelRecord& label) {
  WriteTextLine(out, label.first_text);
  WriteTextLine(out, label.second_text);
}

void DecompileConnector(SourceText& out, const ConnectorRecord& connector) {
  WritePartTexts(out, connector);
  WriteTextLine(out, connector.template_name);
  WritePinOverrides(out, connector.pins);
}

}  // namespace libmanager
