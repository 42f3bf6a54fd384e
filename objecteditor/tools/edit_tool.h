// What the tools share that work on one picked object.
#pragma once

#include "objecteditor/tools/tool.h"
#include "objecteditor/tools/undo.h"

namespace objecteditor {

// It is made by the press that picks its object, and gets that press and a move at once.
class EditTool : public Tool {
 public:
  EditTool(EditWindowRecord& window, GEOMETRY& object) : Tool(window), object_(object) {}

  // Without Continuous Draw the edit mode ends with this one object.
  ToolStatus Begin() override;
  ToolStatus Accept() override { return ToolStatus::kFinished; }
  void DrawFeedback(EditView& view) const override;
  void EraseHeld(EditView& view) const override;

 protected:
  // Makes a record of the object as it is now the one that Undo uses.
  template <typename Record, typename... Arguments>
  Record& Remember(Arguments&&... arguments) {
    auto record = std::make_unique<Record>(object_, std::forward<Arguments>(arguments)...);
    Record& made = *record;
    SetUndoRecord(std::move(record));
    return made;
  }
  // From now on the object is shown as a ghost.
  void Lift();

  GEOMETRY& object_;

 private:
  void SetUndoRecord(std::unique_ptr<UndoRecord> record);

  bool lifted_ = false;
};

// Moves an object by as much as the pointer moves, as far as its coordinates allow.
class PointerFollower {
 public:
  // The first point only says where the pointer starts.
  void Follow(GEOMETRY& object, Point point);

 private:
  std::optional<Point> last_;
};

}  // namespace objecteditor
