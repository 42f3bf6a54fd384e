// Object Specific Edit for shapes: press near a handle, drag it, release.
#pragma once

#include "objecteditor/tools/edit_tool.h"

namespace objecteditor {

// Cancel restores the object.
class ObjectEditTool : public EditTool {
 public:
  using EditTool::EditTool;

  ToolStatus Begin() override;
  void Cancel() override;
  ToolStatus LeftButtonUp(Point point) override;

 private:
  std::unique_ptr<GEOMETRY> saved_ = object_.Snapshot();
};

class VertexEditTool : public ObjectEditTool {
 public:
  using ObjectEditTool::ObjectEditTool;

  void MouseMove(Point point) override;
  ToolStatus LeftButtonDown(Point point) override;

 private:
  // The vertex that a press at the point takes hold of, given how far each is from it.
  virtual std::optional<size_t> ChooseVertex(const std::vector<int>& distances) const = 0;

  std::optional<size_t> vertex_;
};

// The nearer end, or the second when both are as near.
class LineEditTool : public VertexEditTool {
 public:
  using VertexEditTool::VertexEditTool;

 private:
  std::optional<size_t> ChooseVertex(const std::vector<int>& distances) const override;
};

// Always the second corner.
class RectangleEditTool : public VertexEditTool {
 public:
  using VertexEditTool::VertexEditTool;

 private:
  std::optional<size_t> ChooseVertex(const std::vector<int>& distances) const override;
};

// The nearest corner, or none when two are as near.
class TriangleEditTool : public VertexEditTool {
 public:
  using VertexEditTool::VertexEditTool;

 private:
  std::optional<size_t> ChooseVertex(const std::vector<int>& distances) const override;
};

// The nearest corner.
class PolygonEditTool : public VertexEditTool {
 public:
  using VertexEditTool::VertexEditTool;

 private:
  std::optional<size_t> ChooseVertex(const std::vector<int>& distances) const override;
};

// The radius.
class CircleEditTool : public ObjectEditTool {
 public:
  using ObjectEditTool::ObjectEditTool;

  void MouseMove(Point point) override;
};

// The nearer end, and with it the radius.
class ArcEditTool : public ObjectEditTool {
 public:
  using ObjectEditTool::ObjectEditTool;

  void MouseMove(Point point) override;
  ToolStatus LeftButtonDown(Point point) override;

 private:
  bool holds_start_ = false;
};

}  // namespace objecteditor
