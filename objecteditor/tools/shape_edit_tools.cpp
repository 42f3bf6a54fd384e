/*
 * Changes a shape in place while a handle is dragged. Begin makes the undo record first, the press
 * chooses the handle, moves take it to the pointer, and the release accepts. ToolSlots::PressOn
 * sends a move straight after the press, so even a click without a drag can move the handle. The
 * casts rely on each tool being given the kind of object it edits.
 */
#include "objecteditor/tools/shape_edit_tools.h"

#include "objecteditor/model/round_shapes.h"
#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {

ToolStatus ObjectEditTool::Begin() {
  Remember<ObjectUndoRecord>();
  Lift();
  return EditTool::Begin();
}

ToolStatus ObjectEditTool::LeftButtonUp(Point) { return Accept(); }

// Swaps the contents, so object_ itself stays in place and references to it hold.
void ObjectEditTool::Cancel() { object_.Exchange(*saved_); }

ToolStatus VertexEditTool::LeftButtonDown(Point point) {
  const auto& shape = static_cast<const VertexShape&>(object_);
  std::vector<int> distances;
  for (size_t i = 0; i < shape.VertexCount(); ++i) {
    distances.push_back(Distance(shape.Vertex(i), point));
  }
  vertex_ = ChooseVertex(distances);
  return ToolStatus::kRunning;
}

void VertexEditTool::MouseMove(Point point) {
  if (vertex_) static_cast<VertexShape&>(object_).SetVertex(*vertex_, point);
}

std::optional<size_t> LineEditTool::ChooseVertex(const std::vector<int>& distances) const {
  return distances[0] < distances[1] ? 0 : 1;
}

std::optional<size_t> RectangleEditTool::ChooseVertex(const std::vector<int>&) const { return 1; }

std::optional<size_t> TriangleEditTool::ChooseVertex(const std::vector<int>& distances) const {
  const auto nearest = std::ranges::min_element(distances);
  // Distances of 5, 9 and 5 take no corner, so moves change nothing, while 5, 9 and 9 take corner
  // 0.
  if (std::ranges::count(distances, *nearest) > 1) return std::nullopt;
  return nearest - distances.begin();
}

std::optional<size_t> PolygonEditTool::ChooseVertex(const std::vector<int>& distances) const {
  // The first of equals wins: 7, 3 and 3 give corner 1.
  return std::ranges::min_element(distances) - distances.begin();
}

void CircleEditTool::MouseMove(Point point) {
  static_cast<CIRCLE&>(object_).SetRadius(Distance(object_.Position(), point));
}

ToolStatus ArcEditTool::LeftButtonDown(Point point) {
  const auto& arc = static_cast<const ARC&>(object_);
  // When both ends are as near, the end angle is taken.
  holds_start_ = Distance(arc.PointAt(arc.StartAngle()), Widen(point)) <
                 Distance(arc.PointAt(arc.EndAngle()), Widen(point));
  return ToolStatus::kRunning;
}

void ArcEditTool::MouseMove(Point point) {
  auto& arc = static_cast<ARC&>(object_);
  const int angle = static_cast<int>(Direction(arc.Position(), point) + 0.5);
  holds_start_ ? arc.SetStartAngle(angle) : arc.SetEndAngle(angle);
  arc.SetRadius(Distance(arc.Position(), point));
}

}  // namespace objecteditor
