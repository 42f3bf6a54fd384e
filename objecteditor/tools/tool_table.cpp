/*
 * Maps command ids to tools through two constant tables, one of draw commands and one of edit
 * modes. ToolCommand looks an id up among the edit modes first, where a match only toggles the
 * mode, and then among the draw commands, where the tool is made and started at once. The edit
 * tool of a mode is made later, through CreateEditTool, when there is an object for it to work on.
 * The names and menu checks of the edit modes come from the same rows as their tools.
 */
#include "objecteditor/tools/tool_table.h"

#include "objecteditor/resources/status_texts.h"
#include "objecteditor/tools/arc_tool.h"
#include "objecteditor/tools/change_tools.h"
#include "objecteditor/tools/circle_tool.h"
#include "objecteditor/tools/copy_tools.h"
#include "objecteditor/tools/delete_tool.h"
#include "objecteditor/tools/insert_symbol_tool.h"
#include "objecteditor/tools/line_tool.h"
#include "objecteditor/tools/move_tool.h"
#include "objecteditor/tools/point_tool.h"
#include "objecteditor/tools/polygon_tool.h"
#include "objecteditor/tools/rectangle_tool.h"
#include "objecteditor/tools/rotate_tool.h"
#include "objecteditor/tools/shape_edit_tools.h"
#include "objecteditor/tools/symbol_instance_edit_tool.h"
#include "objecteditor/tools/text_edit_tool.h"
#include "objecteditor/tools/text_tool.h"
#include "objecteditor/tools/triangle_tool.h"
#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {
namespace {

// Gives every tool class a maker that returns the base pointer, so that its instances fit the
// `make` fields below. The type of the field settles the further arguments: none for a draw
// command, the GEOMETRY for an edit mode.
template <typename AnyTool, typename... Arguments>
std::unique_ptr<Tool> New(EditWindowRecord& window, Arguments&... arguments) {
  return std::make_unique<AnyTool>(window, arguments...);
}

struct DrawCommand {
  CommandId id;
  std::unique_ptr<Tool> (*make)(EditWindowRecord&);
  const char* mode_name;
  const char* prompt = nullptr;  // for a tool that shows none until its first click
};

constexpr DrawCommand kDrawCommands[] = {
    {kDrawPoint, New<PointTool>, mode_name::kPoint},
    {kDrawLine, New<LineTool>, mode_name::kLine},
    {kDrawMultiLine, New<MultiLineTool>, mode_name::kMultiLine},
    {kDrawCircle, New<CircleTool>, mode_name::kCircle, prompt::kCircleCentre},
    {kDrawCircle3Point, New<Circle3PointTool>, mode_name::kCircle3Point, prompt::kCircleFirst},
    {kDrawFilledCircle, New<FilledCircleTool>, mode_name::kFilledCircle, prompt::kCircleCentre},
    {kDrawFilledCircle3Point, New<FilledCircle3PointTool>, mode_name::kFilledCircle3Point,
     prompt::kCircleFirst},
    {kDrawArc, New<ArcTool>, mode_name::kArc, prompt::kArcCentre},
    {kDrawArc3Point, New<Arc3PointTool>, mode_name::kArc3Point, prompt::kArcEndpoint},
    {kDrawTriangle, New<TriangleTool>, mode_name::kTriangle},
    {kDrawFilledTriangle, New<FilledTriangleTool>, mode_name::kFilledTriangle},
    {kDrawRectangle, New<RectangleTool>, mode_name::kRectangle},
    {kDrawFilledRectangle, New<FilledRectangleTool>, mode_name::kFilledRectangle},
    {kDrawPolygon, New<PolygonTool>, mode_name::kPolygon},
    {kDrawFilledPolygon, New<FilledPolygonTool>, mode_name::kFilledPolygon},
    {kDrawRegularPolygon, New<RegularPolygonTool>, mode_name::kRegularPolygon},
    {kDrawFilledRegularPolygon, New<FilledRegularPolygonTool>, mode_name::kFilledRegularPolygon},
    {kInsertSymbol, New<InsertSymbolTool>, mode_name::kInsertSymbol},
    {kDrawText, New<TextTool>, mode_name::kText},
};

// The maker for the one mode whose tool depends on the class of the object. Outline and filled
// shapes share a tool: a CIRCLE and a FILLED_CIRCLE both get a CircleEditTool.
std::unique_ptr<Tool> NewObjectEditTool(EditWindowRecord& window, GEOMETRY& object) {
  using Id = ObjectClassId;
  switch (object.ClassId()) {
    case Id::TEXT:
    case Id::TEMPLATE_TEXT: return New<TextEditTool>(window, object);
    case Id::LINE: return New<LineEditTool>(window, object);
    case Id::CIRCLE:
    case Id::FILLED_CIRCLE: return New<CircleEditTool>(window, object);
    case Id::ARC: return New<ArcEditTool>(window, object);
    case Id::RECTANGLE:
    case Id::FILLED_RECTANGLE: return New<RectangleEditTool>(window, object);
    case Id::TRIANGLE:
    case Id::FILLED_TRIANGLE: return New<TriangleEditTool>(window, object);
    case Id::POLYGON:
    case Id::FILLED_POLYGON: return New<PolygonEditTool>(window, object);
    case Id::SYMBOL_INSTANCE: return New<SymbolInstanceEditTool>(window, object);
    // A class without a case has no edit tool. The null goes out through CreateEditTool, whose
    // caller must test for it.
    default: return nullptr;
  }
}

struct EditMode {
  CommandId id;
  std::unique_ptr<Tool> (*make)(EditWindowRecord&, GEOMETRY&);
  const char* name;
};

// The rows made with New give a tool for any object. Only the row of kObjectEditMode can give
// null.
constexpr EditMode kEditModes[] = {
    {kMoveMode, New<MoveTool>, mode_name::kMove},
    {kSingleCopyMode, New<SingleCopyTool>, mode_name::kSingleCopy},
    {kMultipleCopyMode, New<MultipleCopyTool>, mode_name::kMultipleCopy},
    {kArrayCopyMode, New<ArrayCopyTool>, mode_name::kArrayCopy},
    {kDeleteMode, New<DeleteTool>, mode_name::kDelete},
    {kRotateMode, New<RotateTool>, mode_name::kRotate},
    {kSnapObjectMode, New<SnapTool>, mode_name::kSnapObject},
    {kObjectEditMode, NewObjectEditTool, mode_name::kObjectEdit},
    {kChangeColorMode, New<ChangeColorTool>, mode_name::kChangeColor},
    {kChangeStyleMode, New<ChangeStyleTool>, mode_name::kChangeStyle},
    {kChangeWidthMode, New<ChangeWidthTool>, mode_name::kChangeWidth},
};

// Returns the first row with the id, so an id must not stand twice in one table. The row lies in a
// constant table, and the pointer stays good.
template <typename Row, size_t count>
const Row* Find(const Row (&table)[count], int id) {
  const Row* row = std::ranges::find(table, id, &Row::id);
  return row == std::end(table) ? nullptr : row;
}

}  // namespace

bool ToolCommand(EditWindowRecord& window, int id) {
  if (Find(kEditModes, id)) {
    window.tools.ToggleEditMode(id);
    return true;
  }
  const DrawCommand* command = Find(kDrawCommands, id);
  if (!command) return false;
  window.tools.StartDrawTool(command->make(window), command->mode_name);
  // A row without a prompt leaves this to the tool: TriangleTool, for one, shows its own in Begin.
  if (command->prompt) window.frame.Status().ShowPrompt(command->prompt);
  return true;
}

// The mode must have a row in kEditModes, since the row is used without a test. The same holds for
// EditModeName.
std::unique_ptr<Tool> CreateEditTool(EditWindowRecord& window, int mode, GEOMETRY& object) {
  return Find(kEditModes, mode)->make(window, object);
}

std::string_view EditModeName(int mode) { return Find(kEditModes, mode)->name; }

void CheckEditModeItems(platform::Menu& menu, int mode) {
  // Goes through all the modes, so the one checked before is cleared. A mode without a row leaves
  // none checked.
  for (const EditMode& item : kEditModes) menu.Check(item.id, item.id == mode);
}

}  // namespace objecteditor
