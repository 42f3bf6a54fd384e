// One control of a window. Each sort of control answers the operations that make sense for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/artwork.h"
#include "platform/desktop/canvas.h"
#include "platform/desktop/geometry.h"

namespace platform {

class Control {
 public:
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void Focus() = 0;
  // Moves an item of a Fixed.
  virtual void Place(Rect place) = 0;
  virtual Point ToScreen(Point point) const = 0;
  virtual void MovePointerTo(Point point) = 0;
  virtual void SetCursor(const Artwork& shape, Point hot_spot) = 0;

  // Of a label, a button or a field. A text that the user has not touched comes back byte for
  // byte. The text of a list is that of its selected row.
  virtual std::string Text() const;
  virtual void SetText(std::string_view text);

  // Of a check box or a radio button.
  virtual bool IsChecked() const;
  virtual void SetChecked(bool checked);

  // Of a list of any sort. New rows leave nothing selected, and so does selecting no such row.
  virtual const std::vector<std::string>& Rows() const;
  virtual void SetRows(std::vector<std::string> rows);
  virtual void InsertRow(size_t row, std::string text);
  virtual void SetRow(size_t row, std::string text);
  virtual void RemoveRow(size_t row);
  virtual std::optional<size_t> Selection() const;
  virtual void Select(std::optional<size_t> row);

  // Of a scroll bar. `page` is what its thumb's length stands for.
  virtual void SetRange(int minimum, int maximum, int page);
  virtual void SetPosition(int position);

  // Of a drawing area.
  virtual Canvas& Surface();

 protected:
  ~Control() = default;
};

}  // namespace platform
