#include "objecteditor/tools/undo.h"

#include "objecteditor/model/text.h"

namespace objecteditor {
namespace {

void SetTemplateTextHeight(GEOMETRY& object, int16_t height) {
  if (auto* text = dynamic_cast<TEMPLATE_TEXT*>(&object)) text->SetHeight(height);
}

}  // namespace

void AddUndoRecord::Undo() { object_.IsDeleted() ? object_.ClearDeleted() : object_.SetDeleted(); }

void DeleteObject(GEOMETRY& object) {
  object.SetDeleted();
  SetTemplateTextHeight(object, 0);
}

void DeleteUndoRecord::Undo() {
  if (std::exchange(undone_, !undone_)) return DeleteObject(object_);
  object_.ClearDeleted();
  SetTemplateTextHeight(object_, kUsualTextHeight);
}

}  // namespace objecteditor
