// The table that says what a window or a dialog holds: controls, nested in arrangements.
// Tab goes through the controls in the order of the table.
#pragma once

#include <string>
#include <vector>

#include "platform/desktop/artwork.h"
#include "platform/desktop/events.h"
#include "platform/desktop/geometry.h"

namespace platform {

enum ItemFlag : unsigned {
  kDefault = 1 << 0,       // the button that Enter presses in a dialog
  kOnEscape = 1 << 1,      // the button that Esc and the close button press in a dialog
  kOnRightClick = 1 << 2,  // the button that a right click on the dialog presses
  kDisabled = 1 << 3,
  kHidden = 1 << 4,
  kNoTabStop = 1 << 5,
  kReadOnly = 1 << 6,
  kHoldsPaths = 1 << 7,  // a field or list of file names, not of stored text
  kAlwaysScrollBar = 1 << 8,
  kCentred = 1 << 9,       // a label
  kSunken = 1 << 10,       // a label
  kWrapped = 1 << 11,      // a label
  kSizingFrame = 1 << 12,  // a list whose border the user drags to make it larger or smaller
  kUnclipped = 1 << 13,    // a label whose one line is drawn whole, over its edges where longer
};

struct Item {
  enum class Kind {
    Label,
    Button,
    CheckBox,
    Radio,
    Edit,
    List,
    DropDown,
    EditAboveList,
    Picture,
    PictureButton,
    PictureRadio,
    Canvas,
    HorizontalScrollBar,
    VerticalScrollBar,
    TextPage,
    ChildArea,
    Row,
    Column,
    Grid,
    Group,
    Fixed,
    Scrolling,
    Stretch,
  };

  Kind kind;
  int id = kNoId;
  std::string text;
  unsigned flags = 0;
  std::vector<Item> items;
  std::vector<Artwork> pictures;
  std::vector<int> tab_stops;
  Rect place;
  int number = 0;  // a field's limit, a grid's columns

  // The place in a Fixed. A label given no size takes that of its text.
  Item At(Rect where) && {
    place = where;
    return std::move(*this);
  }
  // The least size in any other arrangement.
  Item AtLeast(Size size) && { return std::move(*this).At({0, 0, size.width, size.height}); }
  // How many characters the user can type into a field.
  Item Limit(int characters) && {
    number = characters;
    return std::move(*this);
  }
  // In dialog units, for a list and for the label that heads its columns.
  Item TabStops(std::vector<int> stops) && {
    tab_stops = std::move(stops);
    return std::move(*this);
  }
};

inline Item Label(std::string text, int id = kNoId, unsigned flags = 0) {
  return {Item::Kind::Label, id, std::move(text), flags};
}
inline Item Button(int id, std::string text, unsigned flags = 0) {
  return {Item::Kind::Button, id, std::move(text), flags};
}
inline Item CheckBox(int id, std::string text) {
  return {Item::Kind::CheckBox, id, std::move(text)};
}
// The radio buttons of one arrangement exclude each other.
inline Item Radio(int id, std::string text) { return {Item::Kind::Radio, id, std::move(text)}; }
inline Item Edit(int id, unsigned flags = 0) { return {Item::Kind::Edit, id, {}, flags}; }
inline Item List(int id, unsigned flags = 0) { return {Item::Kind::List, id, {}, flags}; }
inline Item DropDown(int id) { return {Item::Kind::DropDown, id}; }
// A list that is always open. Typing in the field above it selects the first row that begins so.
inline Item EditAboveList(int id) { return {Item::Kind::EditAboveList, id}; }

// Pictures are stretched over their control. `name` is for screen readers.
inline Item Picture(Artwork picture, int id = kNoId, unsigned flags = 0) {
  return {Item::Kind::Picture, id, {}, flags, {}, {std::move(picture)}};
}
inline Item PictureButton(int id, std::string name, Artwork normal, Artwork pressed,
                          Artwork disabled) {
  return {Item::Kind::PictureButton, id, std::move(name), 0, {}, {normal, pressed, disabled}};
}
inline Item PictureRadio(int id, std::string name, Artwork normal, Artwork selected) {
  return {Item::Kind::PictureRadio, id, std::move(name), 0, {}, {normal, selected}};
}

inline Item DrawingArea(int id) { return {Item::Kind::Canvas, id}; }
// A read-only text in a fixed-pitch font.
inline Item TextPage(int id) { return {Item::Kind::TextPage, id}; }
// Where a FrameWindow keeps its child windows.
inline Item ChildArea(int id) { return {Item::Kind::ChildArea, id}; }

inline Item Row(std::vector<Item> items) {
  return {.kind = Item::Kind::Row, .items = std::move(items)};
}
inline Item Column(std::vector<Item> items) {
  return {.kind = Item::Kind::Column, .items = std::move(items)};
}
// Filled row by row.
inline Item Grid(int columns, std::vector<Item> items) {
  return {.kind = Item::Kind::Grid, .items = std::move(items), .number = columns};
}
// A column in a titled frame.
inline Item Group(std::string title, std::vector<Item> items) {
  return {.kind = Item::Kind::Group, .text = std::move(title), .items = std::move(items)};
}
// Takes up the spare room of a row or a column.
inline Item Stretch() { return {Item::Kind::Stretch}; }
// Items at places of their own, in the largest font up to the usual one that clips none of them.
inline Item Fixed(std::vector<Item> items) {
  return {.kind = Item::Kind::Fixed, .items = std::move(items)};
}
// `view` with a scroll bar below it and one beside it.
inline Item Scrolling(Item view, int horizontal_id, int vertical_id) {
  return {.kind = Item::Kind::Scrolling,
          .items = {std::move(view),
                    {Item::Kind::VerticalScrollBar, vertical_id},
                    {Item::Kind::HorizontalScrollBar, horizontal_id}}};
}

}  // namespace platform
