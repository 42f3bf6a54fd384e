// Everything that the tools and commands of one symbol or template window work on.
#pragma once

#include <memory>
#include <string>

#include "objecteditor/drawing/view_control.h"
#include "objecteditor/model/drawing.h"
#include "objecteditor/resources/commands.h"
#include "objecteditor/tools/tool_slots.h"
#include "objecteditor/tools/undo.h"
#include "objecteditor/windows/frame.h"

namespace objecteditor {

// The controls of an editing window.
enum : int { kCanvas = 21, kHorizontalBar, kVerticalBar };

// The items last chosen in one window. The attributes themselves are those last chosen in any.
struct CheckedItems {
  int line_style = kFirstLineStyle;
  int line_width = kFirstLineWidth;
  int text_style = kTextNormal;
  int justification = kFirstJustification;
};

struct EditWindowRecord {
  EditWindowRecord(Frame& frame, LibraryAccess& library, platform::Window& window);
  EditWindowRecord(const EditWindowRecord&) = delete;

  const EditorPreferences& Preferences() const { return frame.State().preferences; }

  // Paints everything afresh, and sets the scroll bars.
  void Repaint();
  // Marks the window modified and repaints it.
  void DrawingChanged();
  // Adds an object to the drawing, without painting. Null, after a message, when there is no room.
  GEOMETRY* StoreObject(std::unique_ptr<GEOMETRY> object);
  // To be called before any object of the drawing is destroyed: ends the tools and drops the undo
  // record, which may refer to it.
  void ReleaseObjects();

  // Opens a pop-up of the editor menu on its own. None when it is cancelled. In help mode, or for
  // F1 on an item, the item's help is shown in place of it, and the choice says so.
  std::optional<platform::PopUpChoice> ChooseFromPopUp(CommandId pop_up, platform::Point on_screen);
  // A command in help mode: its help opens in place of it, and the edit mode ends once the event
  // that is being handled is done. Says whether that has happened.
  bool EditWindowHelpCommand(int id);

  Frame& frame;
  LibraryAccess& library;
  platform::Window& window;

  std::string name;  // empty until it has one
  Drawing drawing;
  bool modified = false;

  EditView view;
  ViewControl view_control{view};
  CheckedItems checked;

  std::unique_ptr<UndoRecord> undo_record;
  ToolSlots tools{*this};
};

}  // namespace objecteditor
