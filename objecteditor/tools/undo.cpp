#include "objecteditor/tools/undo.h"

#include "objecteditor/model/text.h"

namespace objecteditor {
namespace {

TEMPLATE_TEXT* AsTemplateText(GEOMETRY& object) { return dynamic_cast<TEMPLATE_TEXT*>(&object); }

void SetTemplateTextHeight(GEOMETRY& object, int16_t height) {
  if (TEMPLATE_TEXT* text = AsTemplateText(object)) text->SetHeight(height);
}

}  // namespace

void AddUndoRecord::Undo() { object_.IsDeleted() ? object_.ClearDeleted() : object_.SetDeleted(); }

void DeleteObject(GEOMETRY& object) {
  object.SetDeleted();
  SetTemplateTextHeight(object, 0);
}

DeleteUndoRecord::DeleteUndoRecord(GEOMETRY& object) : UndoRecord(object) {
  if (const TEMPLATE_TEXT* text = AsTemplateText(object)) height_ = text->Height();
}

void DeleteUndoRecord::Undo() {
  if (std::exchange(undone_, !undone_)) return DeleteObject(object_);
  object_.ClearDeleted();
  SetTemplateTextHeight(object_, height_);
}

}  // namespace objecteditor
