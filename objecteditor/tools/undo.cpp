/*
 * Each record works as a toggle: one call takes the change back and the next makes it again.
 */
#include "objecteditor/tools/undo.h"

#include "objecteditor/model/text.h"

namespace objecteditor {
namespace {

TEMPLATE_TEXT* AsTemplateText(GEOMETRY& object) { return dynamic_cast<TEMPLATE_TEXT*>(&object); }

void SetTemplateTextHeight(GEOMETRY& object, int16_t height) {
  if (TEMPLATE_TEXT* text = AsTemplateText(object)) text->SetHeight(height);
}

}  // namespace

bool AddUndoRecord::Undo() {
  object_.IsDeleted() ? object_.ClearDeleted() : object_.SetDeleted();
  return true;
}

void DeleteObject(GEOMETRY& object) {
  object.SetDeleted();
  SetTemplateTextHeight(object, 0);
}

DeleteUndoRecord::DeleteUndoRecord(GEOMETRY& object) : UndoRecord(object) {
  // The record must be made before DeleteObject, which sets this height to 0.
  if (const TEMPLATE_TEXT* text = AsTemplateText(object)) height_ = text->Height();
}

bool DeleteUndoRecord::Undo() {
  // Flips the flag but tests its old value, so the first call restores and the second deletes.
  if (std::exchange(undone_, !undone_)) {
    DeleteObject(object_);
  } else {
    object_.ClearDeleted();
    SetTemplateTextHeight(object_, height_);
  }
  return true;
}

RotateUndoRecord::RotateUndoRecord(GEOMETRY& object, const EditorPreferences& preferences)
    : UndoRecord(object), preferences_(preferences), pivot_(object.Position()) {}

bool RotateUndoRecord::Undo() {
  // A turn of 90 degrees is undone by one of 270 and redone by one of 90.
  const int step = undone_ ? angle_ : 360 - angle_;
  if (!object_.RotateAbout(pivot_, step, preferences_.ActiveSnapStep())) return false;
  undone_ = !undone_;
  return true;
}

}  // namespace objecteditor
