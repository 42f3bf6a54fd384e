// The one change that a window can take back. Undoing it again makes the change again.
#pragma once

#include <memory>

#include "objecteditor/model/graphic_object.h"

namespace objecteditor {

// It changes its object and paints nothing. The window drops it before the object goes.
class UndoRecord {
 public:
  virtual ~UndoRecord() = default;
  virtual void Undo() = 0;

 protected:
  explicit UndoRecord(GEOMETRY& object) : object_(object) {}

  GEOMETRY& object_;
};

class AddUndoRecord : public UndoRecord {
 public:
  explicit AddUndoRecord(GEOMETRY& object) : UndoRecord(object) {}
  void Undo() override;
};

// A template's own text can't leave the template, so deleting takes its height away.
void DeleteObject(GEOMETRY& object);

// Such a text comes back with the height it had.
class DeleteUndoRecord : public UndoRecord {
 public:
  explicit DeleteUndoRecord(GEOMETRY& object);
  void Undo() override;

 private:
  int16_t height_ = 0;
  bool undone_ = false;
};

// Exchanges one value of the object with the one that it had when the record was made.
template <auto get, auto set>
class ValueUndoRecord : public UndoRecord {
 public:
  explicit ValueUndoRecord(GEOMETRY& object) : UndoRecord(object), other_((object.*get)()) {}
  void Undo() override { (object_.*set)(std::exchange(other_, (object_.*get)())); }

 private:
  std::invoke_result_t<decltype(get), GEOMETRY> other_;
};

using MoveUndoRecord = ValueUndoRecord<&GEOMETRY::Position, &GEOMETRY::MoveTo>;
using ColorUndoRecord = ValueUndoRecord<&GEOMETRY::GetColor, &GEOMETRY::SetColor>;
using StyleUndoRecord = ValueUndoRecord<&GEOMETRY::GetStyle, &GEOMETRY::SetStyle>;
using WidthUndoRecord = ValueUndoRecord<&GEOMETRY::GetWidth, &GEOMETRY::SetWidth>;

// Exchanges the whole object, for the changes that lose something: reshaping, snapping, and
// turning, which rounds.
class ObjectUndoRecord : public UndoRecord {
 public:
  explicit ObjectUndoRecord(GEOMETRY& object) : UndoRecord(object), other_(object.Snapshot()) {}
  void Undo() override { object_.Exchange(*other_); }

 private:
  std::unique_ptr<GEOMETRY> other_;
};

using RotateUndoRecord = ObjectUndoRecord;

}  // namespace objecteditor
