/*
 * Turns library records into editable drawings and back. Loading rebuilds a record's objects in
 * the drawing's store, adds the parts of a template, and last shifts the whole to its place on the
 * page. Saving takes each coordinate relative to the insertion point and writes the record only if
 * all of it can be stored. RefreshInstances belongs after a symbol save, when the cache has been
 * emptied, and gives placed instances their new nodes.
 */
#include "objecteditor/library/stored_drawing.h"

#include "objecteditor/library/stored_items.h"

namespace objecteditor {
namespace {

using libstore::SymbolRecord;
using libstore::TemplateRecord;

// In the order of kAttributeNames.
std::vector<TextAttribute*> AttributesOf(TemplateRecord& record) {
  // The pointers lead into the record, so it must outlive them and its params must not grow
  // meanwhile.
  std::vector<TextAttribute*> attributes{&record.refd, &record.type, &record.section};
  for (TextAttribute& param : record.params) attributes.push_back(&param);
  return attributes;
}

bool CanMoveBy(const Drawing& drawing, LongPoint by) {
  bool fits = true;
  ForEachObject(drawing, [&](const GEOMETRY& object) { fits = fits && object.CanMoveBy(by); });
  return fits;
}

// The part of a drawing that did fit is not worth editing: saving it would lose the rest.
bool ReadObjects(LibraryAccess& library, const std::vector<libstore::GraphicItem>& items,
                 ObjectStore& objects) {
  // Stops at the first object that the store refuses, so the message comes once.
  const bool complete = std::ranges::all_of(items, [&](const libstore::GraphicItem& item) {
    return objects.StoreObject(ReadGraphicItem(item, library.Symbols())) != nullptr;
  });
  if (!complete) library.User().Tell(DrawingFullMessage());
  return complete;
}

// Takes a drawing from its stored coordinates to its place on the page, by a multiple of `step`.
void PlaceOnPage(Drawing& drawing, int step) {
  PageRect bounds = kEmptyBounds;
  for (const GEOMETRY& object : drawing.objects.LiveObjects()) object.ExtendBounds(bounds);
  // Without objects the bounds count as zero, and the origin lands on kFirstInsertionPoint itself.
  if (bounds == kEmptyBounds) bounds = {};
  // The corner is rounded so that the shift, and with it the insertion point, is a multiple of
  // `step`: with step 100 and a left edge at 130, the shift is 2000 - 100 = 1900 and the edge
  // lands on 2030.
  LongPoint by{kFirstInsertionPoint.x - RoundToMultiple(bounds.left, step),
               kFirstInsertionPoint.y - RoundToMultiple(bounds.top, step)};
  // Tried on everything before anything moves. If one object would not fit, the drawing stays at
  // its stored coordinates, with the insertion point at (0, 0).
  if (!FitsPage(by) || !CanMoveBy(drawing, by)) by = {};
  ForEachObject(drawing, [&](GEOMETRY& object) { object.MoveBy(by); });
  drawing.insertion_point = *Narrow(by);  // it fits, or was made 0 above
}

TemplateParts PartsOf(TemplateRecord& record) {
  TemplateParts parts{.demorgan_name = InternString(record.demorgan_name),
                      .external_reference = InternString(record.external_reference)};
  // RecordOf puts the smaller x and y in corner1, but vertex 0 is the top left: corners (0, -3000)
  // and (2000, 0) give the vertices (0, 0) and (2000, -3000).
  parts.bounding_box.SetVertex(0, {record.corner1.x, record.corner2.y});
  parts.bounding_box.SetVertex(1, {record.corner2.x, record.corner1.y});
  const auto attributes = AttributesOf(record);
  for (size_t i = 0; i < attributes.size(); ++i) {
    parts.attribute_texts.emplace_back(kAttributeNames[i], *attributes[i]);
  }
  for (const libstore::TemplatePin& pin : record.pins) {
    parts.pins.push_back({HOT_SPOT_POINT(pin.hot_spot),
                          {pin.name, pin.name_attribute},
                          {pin.label, pin.label_attribute},
                          pin.variable,
                          pin.attribute});
  }
  return parts;
}

// Each of these is none when a coordinate, or its rounding to the pin grid, cannot be stored.

std::optional<Point> FromOrigin(Point point, Point origin, int step = 1) {
  // With the origin at (2000, 15000), the point (2100, 14000) is stored as (100, -1000).
  return Narrow(RoundToMultiple(Offset(origin, point), step));
}

std::optional<TextAttribute> AttributeOf(const TEXT& text, Point origin) {
  TextAttribute attribute = text.Attribute();
  const std::optional<Point> position = FromOrigin(attribute.position, origin);
  if (!position) return std::nullopt;
  attribute.position = *position;
  return attribute;
}

// Just the hot spot is rounded to the pin grid; both texts keep their exact offsets.
std::optional<libstore::TemplatePin> TemplatePinOf(const PinTableEntry& pin, Point origin) {
  const std::optional<Point> hot_spot = FromOrigin(pin.hot_spot.Position(), origin, kPinGrid);
  const std::optional<TextAttribute> name = AttributeOf(pin.name, origin);
  const std::optional<TextAttribute> label = AttributeOf(pin.label, origin);
  if (!hot_spot || !name || !label) return std::nullopt;
  return libstore::TemplatePin{.variable = pin.variable,
                               .attribute = pin.attribute,
                               .hot_spot = *hot_spot,
                               .name = pin.name.GetTextString(),
                               .label = pin.label.GetTextString(),
                               .name_attribute = *name,
                               .label_attribute = *label};
}

// Leaves the name and the items for Save to fill.
std::optional<TemplateRecord> RecordOf(const TemplateParts& parts, Point origin) {
  TemplateRecord record{.demorgan_name = parts.demorgan_name,
                        .external_reference = parts.external_reference};
  for (const PinTableEntry& pin : parts.pins) {
    const std::optional<libstore::TemplatePin> stored = TemplatePinOf(pin, origin);
    if (!stored) return std::nullopt;
    record.pins.push_back(*stored);
  }
  const std::optional<Point> a = FromOrigin(parts.bounding_box.Vertex(0), origin, kPinGrid);
  const std::optional<Point> b = FromOrigin(parts.bounding_box.Vertex(1), origin, kPinGrid);
  if (!a || !b) return std::nullopt;
  // The two vertices may come in any order, so the corners are sorted here, as PartsOf expects.
  record.corner1 = {std::min(a->x, b->x), std::min(a->y, b->y)};
  record.corner2 = {std::max(a->x, b->x), std::max(a->y, b->y)};
  const auto attributes = AttributesOf(record);
  for (size_t i = 0; i < attributes.size(); ++i) {
    const std::optional<TextAttribute> attribute = AttributeOf(parts.attribute_texts[i], origin);
    if (!attribute) return std::nullopt;
    *attributes[i] = *attribute;
  }
  return record;
}

// Nothing is written when a part of the object cannot be stored: the record is then none.
template <typename Record>
bool Save(LibraryAccess& library, const Drawing& drawing, const std::string& name,
          std::optional<Record> record) {
  if (!library.MayWrite(Record::kKind, name)) return false;
  // WriteObjects needs every object to be able to make this move, (-2000, -15000) for an insertion
  // point at (2000, 15000), so it is tried first.
  if (!record || !CanMoveBy(drawing, Offset(drawing.insertion_point, {}))) {
    library.Report(libstore::LibraryError::DoesNotFit);
    return false;
  }
  record->name = name;
  record->items = WriteObjects(drawing.objects, drawing.insertion_point, library.User());
  return library.Write(*record);
}

}  // namespace

std::optional<Drawing> LoadSymbolDrawing(LibraryAccess& library, const std::string& name) {
  // There are two levels: the outer is none when the read gave no answer, the inner when there is
  // no such symbol. The message here is for the inner one.
  const auto record = library.Read<SymbolRecord>(name);
  if (record && !*record) library.User().Tell(SymbolNotFoundMessage(name));
  Drawing drawing;
  if (!record || !*record || !ReadObjects(library, (*record)->items, drawing.objects)) return {};
  PlaceOnPage(drawing, 1);
  return drawing;
}

std::optional<Drawing> LoadTemplateDrawing(LibraryAccess& library, const std::string& name) {
  auto record = library.Read<TemplateRecord>(name);
  if (record && !*record) {
    library.User().Tell({"Template Not Found in Open Database", platform::Icon::Stop, name});
  }
  Drawing drawing;
  if (!record || !*record || !ReadObjects(library, (*record)->items, drawing.objects)) return {};
  // The parts must be there before PlaceOnPage, which moves them together with the objects.
  drawing.template_parts = PartsOf(**record);
  PlaceOnPage(drawing, kPinGrid);
  return drawing;
}

bool SaveSymbol(LibraryAccess& library, const Drawing& drawing, const std::string& name) {
  if (!Save(library, drawing, name, std::optional<SymbolRecord>(SymbolRecord()))) return false;
  // Cached symbols that contain the saved one hold its old drawing too, so the whole cache goes,
  // but only after a successful write.
  library.Symbols().Clear();
  return true;
}

// The drawing must have template parts.
bool SaveTemplate(LibraryAccess& library, const Drawing& drawing, const std::string& name) {
  return Save(library, drawing, name, RecordOf(*drawing.template_parts, drawing.insertion_point));
}

bool RefreshInstances(Drawing& drawing, SymbolCache& symbols, std::string_view saved_name) {
  bool refreshed = false;
  for (GEOMETRY& object : drawing.objects.AllObjects()) {
    auto* instance = dynamic_cast<SYMBOL_INSTANCE*>(&object);
    if (!instance || !instance->Symbol().Shows(saved_name)) continue;
    // Looks up the instance's own symbol name, not `saved_name`. The cache must have been cleared
    // before, as SaveSymbol does, or it would hand back the old node.
    instance->SetSymbol(symbols.FindSymbol(instance->Symbol().name));
    refreshed = true;
  }
  return refreshed;
}

}  // namespace objecteditor
