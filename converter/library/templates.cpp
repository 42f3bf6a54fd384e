/*
 * Makes templates from the grouped bodies, then components and multiples from the parts.
 * ConvertTemplates groups the bodies, runs MakeTemplates over the groups and then MakePart over
 * the entries that have a part parameter. The order matters: MakeSectionTemplates fills in a
 * group's section letters, and WriteMultipleRecord is handed the same group afterwards. Hierarchy
 * bodies are passed over at first and get a template under the part's own name in MakePart.
 */
#include "converter/library/templates.h"

#include <algorithm>

#include "converter/legacy/fields.h"
#include "platform/system/format.h"

namespace converter {
namespace {

using platform::Format;

// 7400-1B with the suffix "B" is the template 7400B.
std::string TemplateName(std::string_view object_name, std::string_view suffix) {
  // The search starts at the second character, so a leading dash stays in the name: -5V-1A gives
  // -5V.
  std::string name(object_name.substr(0, object_name.find('-', 1)));
  return suffix.starts_with(' ') ? name : name.append(suffix);
}

// 7400-2A has the suffix "A2". A variant without a section letter has none.
std::string VariantSuffix(std::string_view object_name) {
  std::string suffix(SuffixOf(object_name).value_or(""));
  if (suffix.size() < 2) return "";
  std::swap(suffix[0], suffix[1]);
  return suffix;
}

// A body parameter wins; without one, a part that has pins serves as its own body.
std::optional<std::string_view> BodyName(const LegacyObject& part) {
  if (const auto body = part.FindLegacyParm(kBody)) return body;
  if (part.HasPinDefinitions()) return part.name;
  return std::nullopt;
}

class TemplatePhases {
 public:
  TemplatePhases(std::vector<TemplateGroup> groups, LibraryWriter& writer, Conversion& conversion)
      : groups_(std::move(groups)), writer_(writer), conversion_(conversion) {}

  void MakeTemplates() {
    for (TemplateGroup& group : groups_) {
      // Such a body becomes a template once for each part that has it.
      if (IsHierarchyBody(group.Name())) continue;
      if (!conversion_.GoesOn()) return;
      if (group.HasSections()) {
        MakeSectionTemplates(group);
      } else if (auto scan = ScanBody(group.Object())) {
        // A lone 7400-1A becomes the template 7400, and 7400-2A becomes 7400A2.
        const std::string suffix = group.is_variant ? VariantSuffix(group.Name()) : "";
        writer_.WriteTemplateRecord(TemplateName(group.Name(), suffix), BodyKind::Ordinary,
                                    group.Object(), std::move(*scan), group);
      }
    }
  }

  void MakePart(const LegacyObject& part) {
    const auto body = BodyName(part);
    if (!body) {
      conversion_.ReportError({Format("ERROR: No Body parm Found for COMPONENT %s", part.name)});
      return;
    }
    const BodyKind kind = IsHierarchyBody(*body) ? BodyKind::Hierarchy : BodyKind::Ordinary;
    // This can give up with a warning. The call after it looks for the body again and lists it as
    // missing when no group matches.
    if (kind == BodyKind::Hierarchy) MakeHierarchyTemplate(part, *body);
    MakeComponentOrMultiple(part, *body, kind);
  }

 private:
  // None when the object's pins make no template.
  std::optional<ObjectScan> ScanBody(const LegacyObject& body) {
    ObjectScan scan = ScanLegacyObject(body, conversion_);
    if (!scan.PreparePins()) return std::nullopt;
    return scan;
  }

  void ListMissingBody(std::string_view body) {
    conversion_.listing.AddError(Format("ERROR: BODY - %s Not Found, No TEMPLATE Created", body));
  }

  void MakeSectionTemplates(TemplateGroup& group) {
    // section_letters holds 26 letters, so a larger count is refused before the loop uses it as a
    // limit for the index.
    if (group.section_count > kMaxSections) return ListMissingBody(TemplateName(group.Name(), ""));
    int section = 0;
    for (const SourceLibrary::Entry& member : group.members) {
      if (auto scan = ScanBody(*member.object)) {
        const char letter = SectionLetter(member.name, section);
        // A gap in the letters moves the index on: 1A and 1C in a group of 3 fill places 0 and 2.
        // The limit serves a Z that counts as one more section: 1A and 1Z make 2 sections, so the
        // Z lands at index 1 and not 25.
        section = std::min(letter - 'A', group.section_count - 1);
        group.section_letters[section] = letter;
        writer_.WriteTemplateRecord(TemplateName(member.name, {&letter, 1}), BodyKind::Ordinary,
                                    *member.object, std::move(*scan), group);
      }
      // Stops at the last section, ahead of the variants that sort behind it. A member whose pins
      // make no template still uses up its turn.
      if (++section == group.section_count) break;
    }
  }

  // The letter in the object's name, or else that of the section whose turn it is.
  char SectionLetter(std::string_view object_name, int section) {
    const char expected = char('A' + section);
    const char letter = CharAt(SuffixOf(object_name).value_or(""), 1);
    if (!platform::IsLetter(letter)) return expected;
    if (letter > expected) {
      conversion_.Warn(
          Format("MULTIPLES using BODY: %s\nDon't have all the Templates available or in sequence. "
                 "This Library may be localized.\n",
                 object_name));
    }
    return letter;
  }

  void MakeHierarchyTemplate(const LegacyObject& part, std::string_view body) {
    TemplateGroup* group = FindTemplateGroup(groups_, body);
    if (!group) {
      conversion_.Warn(
          Format("Cannot find the Hierarchy Template match/0%s-1A for part %s", body, part.name));
      return;
    }
    auto scan = ScanBody(group->Object());
    if (!scan) return;
    // The scan was made for this call, so changing its pins leaves the group's object fit for the
    // next part that has the same body.
    for (LegacyPinNode& pin : scan->pins) {
      pin.attribute = 'X';
      pin.label = pin.text;
    }
    writer_.WriteTemplateRecord(part.name, BodyKind::Hierarchy, group->Object(), std::move(*scan),
                                *group);
  }

  void MakeComponentOrMultiple(const LegacyObject& part, std::string_view body, BodyKind kind) {
    const TemplateGroup* group = FindTemplateGroup(groups_, body);
    const std::string_view template_name = kind == BodyKind::Hierarchy ? part.name : body;
    // Finding a variant first means that orientation 1 is absent, as it would sort ahead. A group
    // with too many sections got no templates in MakeSectionTemplates.
    if (!group || group->is_variant || group->section_count > kMaxSections) {
      ListMissingBody(body);
    } else if (group->HasSections()) {
      writer_.WriteMultipleRecord(part, template_name, *group);
    } else {
      writer_.WriteComponentRecord(part, template_name, kind);
    }
  }

  std::vector<TemplateGroup> groups_;
  LibraryWriter& writer_;
  Conversion& conversion_;
};

}  // namespace

void ConvertTemplates(SourceLibrary& source, const NestedSymbols& symbols, LibraryWriter& writer,
                      Conversion& conversion) {
  conversion.progress.ShowPhase("PROCESSING TEMPLATES");
  TemplatePhases phases(GroupBodies(source, symbols, conversion), writer, conversion);
  phases.MakeTemplates();
  // Grouping that broke off leaves entries without an object, which the loop below would
  // dereference. The GoesOn check at its top covers a conversion that stopped without failing.
  if (conversion.HasFailed()) return;

  // The grouping has read every object.
  conversion.progress.ShowPhase("PROCESSING COMPONENTS and MULTIPLES");
  for (const SourceLibrary::Entry& entry : source.Entries()) {
    if (!conversion.GoesOn()) return;
    if (entry.object->HasPartParm()) phases.MakePart(*entry.object);
  }
}

}  // namespace converter
