/*
 * Carries out the commands of an editing window by offering each id to one group function after
 * another until one claims it. The functions work on the window's record: they change the drawing,
 * move the view, or start a tool in the record's tool slots. An edit to the drawing has to leave
 * the modified flag set, mostly through DrawingChanged, which also repaints. Whatever destroys
 * objects has to call ReleaseObjects first, because tools and the undo record may still point at
 * them.
 */
#include "objecteditor/windows/edit_commands.h"

#include "objecteditor/dialogs/template_settings.h"
#include "objecteditor/dialogs/zoom_box.h"
#include "objecteditor/tools/insertion_point_tool.h"
#include "objecteditor/tools/pin_tool.h"
#include "objecteditor/tools/rectangle_tool.h"
#include "objecteditor/tools/tool_table.h"
#include "objecteditor/tools/view_tools.h"
#include "objecteditor/windows/attribute_commands.h"
#include "objecteditor/windows/component_window.h"
#include "objecteditor/windows/edit_window.h"
#include "objecteditor/windows/saving.h"

namespace objecteditor {
namespace {

using platform::Scrolled;

// Pairs each paging or line key with the bar and step it stands for, so that keys and scroll bars
// end in the same call of Scroll. Up and left go back, down and right go on.
constexpr struct {
  CommandId id;
  Axis axis;
  Scrolled::Action action;
} kScrollKeys[] = {
    {kPageUp, Axis::kVertical, Scrolled::kPageBack},
    {kPageDown, Axis::kVertical, Scrolled::kPageOn},
    {kPageRight, Axis::kHorizontal, Scrolled::kPageOn},
    {kPageLeft, Axis::kHorizontal, Scrolled::kPageBack},
    {kLineLeft, Axis::kHorizontal, Scrolled::kLineBack},
    {kLineUp, Axis::kVertical, Scrolled::kLineBack},
    {kLineRight, Axis::kHorizontal, Scrolled::kLineOn},
    {kLineDown, Axis::kVertical, Scrolled::kLineOn},
};

// Each of the functions for a group of commands says whether the command was one of its own.

bool ScrollCommand(EditWindowRecord& window, int id) {
  for (const auto& key : kScrollKeys) {
    if (key.id != id) continue;
    window.view_control.Scroll(key.axis, key.action);
    // Repaint sets both scroll bars from the view control, so the thumbs follow a scroll made by
    // key.
    window.Repaint();
    return true;
  }
  return false;
}

bool FileCommand(EditWindowRecord& window, int id) {
  switch (id) {
    case kEditSymbol: EditSymbol(window.frame); break;
    case kEditTemplate: EditTemplate(window.frame); break;
    case kEditComponent: EditComponent(window.frame); break;
    case kSave: Save(window); break;
    case kSaveAs: SaveAs(window); break;
    // False passes the id on to the next group, so a case added above must not use an id that a
    // later group is to handle.
    default: return false;
  }
  return true;
}

void Clear(EditWindowRecord& window, const char* question, bool with_pins) {
  // The question comes before the first change, so a refusal leaves tools, undo record and drawing
  // as they were.
  if (!window.library.User().Confirm({question, platform::Icon::Question, "Please Verify"})) return;
  // Must precede the clearing, while the objects that the tools and the undo record may refer to
  // still exist.
  window.ReleaseObjects();
  window.drawing.objects.Clear();
  // A symbol has no template parts, so in its window both clear commands remove the same things.
  if (with_pins && window.drawing.template_parts) window.drawing.template_parts->pins.clear();
  window.DrawingChanged();
}

void Undo(EditWindowRecord& window) {
  if (!window.undo_record) return;
  // When the undo does not fit, the user is told and the window is neither marked modified nor
  // repainted. The record is not dropped here in either case.
  if (!window.undo_record->Undo()) return window.library.User().Tell(DoesNotFitMessage());
  window.DrawingChanged();
}

void MoveInsertionPoint(EditWindowRecord& window) {
  // The insertion point is kept in page units, while the pointer is placed in canvas pixels.
  // Putting the pointer on the mark lets the move begin where the point now lies.
  const platform::Point mark = window.view.PageToPixel(Widen(window.drawing.insertion_point));
  window.tools.EndEditMode();
  window.window[kCanvas].MovePointerTo(mark);
  window.tools.StartEditTool(std::make_unique<MoveInsertionPointTool>(window));
}

// Leaving help mode spares a draw tool.
void Escape(EditWindowRecord& window) {
  // Outside help mode Escape cancels the tools. In help mode it ends only the edit mode and then
  // the help mode, so a second Escape is needed to cancel a draw tool.
  if (!window.frame.IsInHelpMode()) return window.tools.CancelTools();
  window.tools.EndEditMode();
  window.frame.SetHelpMode(false);
}

bool EditCommand(EditWindowRecord& window, int id) {
  switch (id) {
    case kEnter: window.tools.Accept(); break;
    case kEscape: Escape(window); break;
    case kUndo: Undo(window); break;
    case kClearAll: Clear(window, "CLEAR ALL cannot be UNDONE. Continue?", true); break;
    case kClearGraphics: Clear(window, "CLEAR GRAPHICS cannot be UNDONE. Continue?", false); break;
    case kMoveInsertionPoint: MoveInsertionPoint(window); break;
    case kForceAllToSnap:
      if (!ForceAllToSnap(window.drawing, window.Preferences().snap_step)) {
        window.library.User().Tell(DoesNotFitMessage());
      }
      // Reached after the message too, so the window counts as modified and is painted afresh
      // whatever the result.
      window.DrawingChanged();
      break;
    default: return false;
  }
  return true;
}

void SetZoomScale(EditWindowRecord& window) {
  const int zoom = RunZoomBox(window.view.Zoom());
  // An unchanged zoom returns before PushView, so that Zoom to Previous does not gain a step that
  // changes nothing.
  if (zoom == window.view.Zoom()) return;
  window.view_control.PushView();
  window.view_control.SetZoom(zoom);
}

// Cases that break have changed the view and share the repaint at the end. Cases that return
// either start a tool, leave painting to others, or must not paint.
bool ViewCommand(EditWindowRecord& window, int id) {
  switch (id) {
    case kRedraw:
      // While a draw tool is present the command is claimed but paints nothing.
      if (!window.tools.HasDrawTool()) window.Repaint();
      return true;
    // The frame regenerates all its children when the preferences are accepted, this window among
    // them, so no repaint is needed here.
    case kPreferences: window.frame.EditPreferences(); return true;
    case kZoomToWindow:
      window.tools.StartViewTool(std::make_unique<ZoomWindowTool>(window));
      return true;
    case kRubberBandPan: window.tools.StartViewTool(std::make_unique<PanTool>(window)); return true;
    case kViewEntirePage: window.view_control.ViewEntirePage(); break;
    case kSetZoomScale: SetZoomScale(window); break;
    case kZoomToPrevious: window.view_control.ZoomToPrevious(); break;
    default: return false;
  }
  window.Repaint();
  return true;
}

// In a symbol window their menu is grey, and their keys do nothing.
bool TemplateCommand(EditWindowRecord& window, int id) {
  if (!window.drawing.template_parts) return false;
  TemplateParts& parts = *window.drawing.template_parts;
  switch (id) {
    // The |= keeps an earlier modification: if the flag is already true and the call reports no
    // change, it stays true.
    case kSetDeMorgan: window.modified |= SetDeMorganEquivalent(parts, window.library); break;
    case kSetExternalReference:
      window.modified |= SetExternalReference(parts, window.library.User());
      break;
    case kMakeParamsVisible:
      MakeParamsVisible(parts);
      window.DrawingChanged();
      break;
    case kAddPin: AddPin(window); break;
    case kListPins: ShowHotSpots(window); break;
    case kSetBoundingBox:
      window.tools.StartDrawTool(std::make_unique<BoundingBoxTool>(window), "");
      break;
    default: return false;
  }
  return true;
}

}  // namespace

void EditWindowCommand(EditWindowRecord& window, int id) {
  // The order matters only if two groups know the same id, as the first to return true ends the
  // search. An id that none claims falls through without effect.
  for (const auto group : {ScrollCommand, FileCommand, EditCommand, ViewCommand, ToolCommand,
                           AttributeCommand, TemplateCommand}) {
    if (group(window, id)) return;
  }
}

}  // namespace objecteditor
