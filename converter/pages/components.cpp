/*
 * Gives the part instances of a page their roles, and turns those with the component role, along
 * with generators, into component instances. ClassifyParts has to run first, since
 * ComponentConverter reads the role it stores. ConvertComponents visits the records in page order;
 * a part is converted from its library object, and from a separate body object when it names one.
 * Records that give no component are passed over.
 */
#include "converter/pages/components.h"

#include "converter/pages/library_part.h"
#include "converter/pages/special_symbols.h"
#include "platform/system/format.h"

namespace converter {
namespace {

using platform::Format;
using Component = std::optional<pagefiles::ComponentInstance>;

PartRole RoleOf(const PartInstance& instance, PartSources& sources, Conversion& conversion) {
  if (instance.IsArc()) return PartRole::Arc;
  if (instance.IsDot()) return PartRole::Dot;
  if (instance.IsGround()) return PartRole::Component;
  const bool designated = !instance.Designator().empty();
  if (!designated && (instance.IsLabelSwap() || instance.Name() == "GLOBAL")) {
    return PartRole::Nothing;
  }
  // A designator settles it unless the library part has no body parameter and can be judged by its
  // own pins. Then a designated part needs at least one pin, and an undesignated one must be a
  // lone power pin. A designated part that isn't found stays a component, which lets
  // ConvertComponents warn about it.
  bool connects = designated;
  const LegacyObject* part = sources.FindLegacyLibraryPart(instance.Name());
  if (part && !part->FindLegacyParm(kBody)) {
    const ObjectScan scan = ScanLegacyObject(*part, conversion);
    connects = designated ? !scan.pins.empty() : scan.IsLonePowerPin();
  }
  return connects ? PartRole::Component : PartRole::Symbol;
}

std::string OldTemplateName(std::string_view body, char digit, char letter) {
  // 7400 with '2' and 'B' gives 7400-2B.
  return std::string(body).append({'-', digit, letter});
}

class ComponentConverter {
 public:
  ComponentConverter(PartSources& sources, Sheet& sheet, Conversion& conversion)
      : sources_(sources), sheet_(sheet), conversion_(conversion) {}

  Component operator()(const PartInstance& instance) {
    if (instance.role != PartRole::Component) return std::nullopt;
    if (instance.IsGround()) return ConvertGround(instance, sheet_);
    const LegacyObject* part =
        Find(instance.Name(), "Cannot find Library Part, %s in any KALVER Libraries, Check .CFG");
    if (!part) return std::nullopt;
    if (const auto body = part->FindLegacyParm(kBody)) {
      return WithNamedBody(instance, *part, ReferencedName(*body));
    }
    ObjectScan scan = ScanLegacyObject(*part, conversion_);
    // Has to be tested before the scan is moved into the call below.
    if (scan.IsLonePowerPin()) return ConvertBallLabel(instance, scan.pins.front(), sheet_);
    return ConvertLibraryPart(instance, *part, {part->name, false, std::move(scan)}, sources_,
                              sheet_);
  }

  Component operator()(const Generator& generator) {
    Component component = ConvertGenerator(generator, sheet_);
    if (!component) {
      conversion_.Warn(Format("No Template for the Label %s at %d,%d, Not Converted",
                              generator.text, generator.position.x, generator.position.y));
    }
    return component;
  }

  // Taken for the record kinds that have no overload above; std::visit needs a handler for each of
  // them.
  Component operator()(const auto&) { return std::nullopt; }

 private:
  const LegacyObject* Find(std::string_view name, std::string_view warning) {
    const LegacyObject* object = sources_.FindLegacyLibraryPart(name);
    // A lookup that failed the conversion also gives null, and then no warning about a missing
    // part is added.
    if (!object && !conversion_.HasFailed()) conversion_.Warn(Format(warning, name));
    return object;
  }

  Component WithNamedBody(const PartInstance& instance, const LegacyObject& part,
                          std::string_view body_name) {
    // `part` is still used after these further lookups, so the object behind it has to stay valid
    // while sources_ searches for other names.
    const bool has_sections = CountTemplateSections(body_name) >= 2;
    const LegacyObject* body =
        Find(OldTemplateName(body_name, instance.OrientationDigit(), instance.SectionLetter()),
             "Cannot Find Library Part, %s in any KALVER Libraries, Check .CFG");
    if (!body) return std::nullopt;
    return ConvertLibraryPart(
        instance, part,
        {std::string(body_name), has_sections, ScanLegacyObject(*body, conversion_)}, sources_,
        sheet_);
  }

  // Counts the letters present in orientation 1, whatever the gaps: 7400-1A and 7400-1C give 2.
  // The orientation of the instance plays no part.
  int CountTemplateSections(std::string_view body) {
    int count = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      if (sources_.HoldsLegacyLibraryPart(OldTemplateName(body, '1', letter))) ++count;
    }
    return count;
  }

  PartSources& sources_;
  Sheet& sheet_;
  Conversion& conversion_;
};

}  // namespace

void ClassifyParts(LegacyPage& page, PartSources& sources, Conversion& conversion) {
  // There is no early exit, so each instance gets a role even when a lookup has failed the
  // conversion.
  for (LegacyPageRecord& record : page.records) {
    if (auto* instance = std::get_if<PartInstance>(&record)) {
      instance->role = RoleOf(*instance, sources, conversion);
    }
  }
}

std::vector<pagefiles::ComponentInstance> ConvertComponents(const LegacyPage& page,
                                                            PartSources& sources, Sheet& sheet,
                                                            Conversion& conversion) {
  ComponentConverter convert(sources, sheet, conversion);
  std::vector<pagefiles::ComponentInstance> components;
  for (const LegacyPageRecord& record : page.records) {
    if (auto component = std::visit(convert, record)) components.push_back(std::move(*component));
    // The list is incomplete after a failure, so a caller has to check HasFailed before using it.
    if (conversion.HasFailed()) break;
  }
  return components;
}

}  // namespace converter
