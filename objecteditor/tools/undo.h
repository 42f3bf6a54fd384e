// The one change that a window can take back. Undoing it again makes the change again.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "objecteditor/model/graphic_object.h"

namespace objecteditor {

// It changes its object and paints nothing. The window drops it before the object goes.
class UndoRecord {
 public:
  virtual ~UndoRecord() = default;
  // False, with nothing changed, when the object would leave what can be stored.
  virtual bool Undo() = 0;

 protected:
  explicit UndoRecord(GEOMETRY& object) : object_(object) {}

  GEOMETRY& object_;
};

class AddUndoRecord : public UndoRecord {
 public:
  explicit AddUndoRecord(GEOMETRY& object) : UndoRecord(object) {}
  bool Undo() override;
};

// A template's own text can't leave the template, so deleting takes its height away.
void DeleteObject(GEOMETRY& object);

// Such a text comes back with the height it had.
class DeleteUndoRecord : public UndoRecord {
 public:
  explicit DeleteUndoRecord(GEOMETRY& object);
  bool Undo() override;

 private:
  int16_t height_ = 0;
  bool undone_ = false;
};

// Exchanges one value of the object with the one that it had when the record was made.
template <auto get, auto set>
class ValueUndoRecord : public UndoRecord {
 public:
  explicit ValueUndoRecord(GEOMETRY& object) : UndoRecord(object), other_((object.*get)()) {}
  bool Undo() override {
    const auto current = (object_.*get)();
    // A move can fail, when the object has been snapped since.
    if constexpr (std::is_same_v<decltype((object_.*set)(current)), bool>) {
      if (!(object_.*set)(other_)) return false;
    } else {
      (object_.*set)(other_);
    }
    other_ = current;
    return true;
  }

 private:
  std::invoke_result_t<decltype(get), GEOMETRY> other_;
};

using MoveUndoRecord = ValueUndoRecord<&GEOMETRY::Position, &GEOMETRY::MoveTo>;
using ColorUndoRecord = ValueUndoRecord<&GEOMETRY::GetColor, &GEOMETRY::SetColor>;
using StyleUndoRecord = ValueUndoRecord<&GEOMETRY::GetStyle, &GEOMETRY::SetStyle>;
using WidthUndoRecord = ValueUndoRecord<&GEOMETRY::GetWidth, &GEOMETRY::SetWidth>;

// Exchanges the whole object, for the changes that lose something: reshaping and snapping.
class ObjectUndoRecord : public UndoRecord {
 public:
  explicit ObjectUndoRecord(GEOMETRY& object) : UndoRecord(object), other_(object.Snapshot()) {}
  bool Undo() override {
    object_.Exchange(*other_);
    return true;
  }

 private:
  std::unique_ptr<GEOMETRY> other_;
};

// Turns the object as it is then back about the pivot, and forward again, so that what was done to
// it after the turn (a snap of the whole drawing) is turned with it rather than lost. The Rotate
// tool sets the pivot and the angle as it goes.
class RotateUndoRecord : public UndoRecord {
 public:
  // The pivot starts at the object's reference point.
  RotateUndoRecord(GEOMETRY& object, const EditorPreferences& preferences);
  bool Undo() override;

  void SetPivot(Point pivot) { pivot_ = pivot; }
  // In whole degrees, from the object as it was when the record was made.
  void SetAngle(int angle) { angle_ = angle; }

 private:
  const EditorPreferences& preferences_;
  Point pivot_;
  int angle_ = 0;
  bool undone_ = false;
};

}  // namespace objecteditor
