/*
 * Turns the events of a symbol or template window into calls on its record: pointer events go to
 * the tool slots as page points, sizes and scrolls to the view control, and commands to
 * EditWindowCommand. Opening runs in two steps: the window is made with an empty drawing, then
 * FillWindow asks for a name and either shows the chosen object or destroys the window. Destroying
 * frees the window and its record, so nothing may touch them after it.
 */
#include "objecteditor/windows/edit_window.h"

#include "objecteditor/dialogs/name_list.h"
#include "objecteditor/library/stored_drawing.h"
#include "objecteditor/library/stored_items.h"
#include "objecteditor/resources/artwork.h"
#include "objecteditor/windows/attribute_commands.h"
#include "objecteditor/windows/edit_commands.h"
#include "objecteditor/windows/saving.h"
#include "platform/system/format.h"

namespace objecteditor {
namespace {

using platform::PointerEvent;

// For when the window is not maximised: each a step below the one before.
platform::WindowStyle StyleOf(std::string title, const EditorState& state) {
  // The counter has already been raised for this window, so the sum is at least 1. The first
  // window gets 26 * (1 + 0) = 26, the sixth 26 * 6 = 156, and the seventh starts again at 26.
  const int offset =
      26 * (1 + (state.symbol_windows_opened + state.template_windows_opened - 1) % 6);
  return {.title = std::move(title), .size = {640, 440}, .position = {{offset, offset}}};
}

// Returns the window it was given, so that it can run inside the initializer of the record, whose
// constructor already needs the canvas to take its surface.
platform::Window& WithCanvas(platform::Window& window) {
  window.SetContent(Scrolling(platform::DrawingArea(kCanvas), kHorizontalBar, kVerticalBar));
  window[kCanvas].SetCursor(RETICLE, kReticleHotSpot);
  return window;
}

// Symbol and template windows behave alike. Their drawing tells them apart.
class EditWindow : public MdiChild {
 public:
  // The base class is built before record_, which is why Window() can be used to initialise it.
  EditWindow(Frame& frame, std::string title, Drawing drawing)
      : MdiChild(frame.Window(), StyleOf(std::move(title), frame.State()),
                 [this](const platform::Event& event) { EditWindowHandleMessage(event); }),
        record_(frame, *frame.State().library, WithCanvas(Window())) {
    record_.drawing = std::move(drawing);
    // These preferences belong to the frame's shared state, so opening a window resets them for
    // the editing windows already open as well.
    frame.State().preferences.continuous_draw = true;
    frame.State().preferences.rotation_increment = 1;
    frame.SetHelpMode(false);
  }

  // Without a name the window keeps its title.
  void ShowObject(const std::string& name, Drawing drawing) {
    record_.name = name;
    record_.drawing = std::move(drawing);
    if (!name.empty()) Window().SetTitle(name);
    record_.Repaint();
  }

  void OnCommand(int id) override {
    if (id == kClose) {
      // Handled before the pause below is made: Destroy deletes this window, and the pause would
      // then end on tool slots that no longer exist.
      if (MayCloseByCommand(record_)) record_.frame.Destroy(*this);
      return;
    }
    const ToolSlots::FeedbackPause pause(record_.tools);
    EditWindowCommand(record_, id);
  }

  bool QueryClose() override { return AskSaveQuestion(record_); }
  void Regenerate() override { record_.Repaint(); }
  void OnSymbolSaved(std::string_view name) override {
    if (RefreshInstances(record_.drawing, record_.library.Symbols(), name)) record_.Repaint();
  }

 private:
  // SYMBOLPROC and TEMPLATEPROC in one.
  void EditWindowHandleMessage(const platform::Event& event) {
    // An overload for the exact event type wins over the const auto& template, so an event without
    // an overload of its own ends there and is ignored.
    std::visit([this](const auto& message) { On(message); }, event);
  }

  void On(platform::Resized resized) {
    if (resized.id != kCanvas) return;
    record_.view_control.Resize(resized.size);
    record_.Repaint();
  }

  void On(platform::Scrolled scrolled) {
    // Whatever is not the horizontal bar counts as the vertical one, so a third scrolling control
    // would need a case here.
    const Axis axis = scrolled.id == kHorizontalBar ? Axis::kHorizontal : Axis::kVertical;
    record_.view_control.Scroll(axis, scrolled.action, scrolled.thumb_position);
    record_.Repaint();
  }

  void On(PointerEvent pointer) {
    ToolSlots& tools = record_.tools;
    // Lasts until the tool call has returned, since the returned expressions below run before
    // locals are destroyed.
    const ToolSlots::FeedbackPause pause(tools);
    switch (pointer.action) {
      case PointerEvent::kMove: return tools.MouseMove(SnapCursor(pointer.point));
      case PointerEvent::kLeftDown: return tools.LeftButtonDown(SnapCursor(pointer.point));
      case PointerEvent::kLeftUp: return tools.LeftButtonUp(SnapCursor(pointer.point));
      case PointerEvent::kLeftDoubleClick: return tools.DoubleClick(SnapCursor(pointer.point));
      // Cancelling needs no position, so SnapCursor is skipped and the coordinates shown stay as
      // they are.
      case PointerEvent::kRightDown: return tools.CancelTools();
    }
  }

  void On(platform::Activation activation) {
    Frame& frame = record_.frame;
    if (!activation.active) return frame.DisableToolBar();
    // One editor menu serves all editing windows, so its items are set from this window's record
    // each time it becomes active, before the menu is shown.
    CheckAttributeItems(record_);
    record_.tools.CheckEditModeItem();
    frame.EditorMenu().Enable(kTemplatePopUp, record_.drawing.template_parts.has_value());
    frame.ShowEditorMenu();
  }

  void On(platform::CloseRequest) {
    // Has to be the last use of this object, which Destroy deletes.
    if (QueryClose()) record_.frame.Destroy(*this);
  }

  // Commands and menus come through the frame.
  void On(const auto&) {}

  // The point of the page that the pointer stands for, which the status strip shows as far as it
  // can be stored.
  LongPoint SnapCursor(platform::Point pixel) {
    const EditorPreferences& preferences = record_.Preferences();
    const LongPoint exact = record_.view.PixelToPage(pixel);
    // Snapping can push a point that still fits the page beyond its edge, and then the exact point
    // is used. If the exact point is itself outside, the snapped one is returned, so callers can
    // receive a point that does not fit. Only the coordinates shown are brought back onto the
    // page.
    const LongPoint snapped = RoundToMultiple(exact, preferences.ActiveSnapStep());
    // Past the last line of the snap grid that can be stored the pointer goes unsnapped.
    const LongPoint point = FitsPage(exact) && !FitsPage(snapped) ? exact : snapped;
    if (preferences.display_coordinates) {
      record_.frame.Status().ShowCoordinates(NearestOnPage(point));
    }
    return point;
  }

  EditWindowRecord record_;
};

// The window stays empty until the user has chosen what it is to show.
void FillWindow(Frame& frame, EditWindow& window, const NameListDialog& list, size_t& row,
                Drawing (*make_new)(), auto load) {
  LibraryAccess& library = *frame.State().library;
  // Open makes the window hidden; it is shown here so that it stands empty behind the list.
  window.Window().ShowMaximized();
  const NameChoice choice = RunNameList(list, library, row);
  if (choice.kind == NameChoice::kNone) return frame.Destroy(window);
  // OK on an empty list starts a new object too.
  if (choice.name.empty()) return window.ShowObject("", make_new());
  // The loader can run out of memory on a large drawing. The user is then told, the result is
  // empty, and the window goes away instead of showing part of an object.
  std::optional<Drawing> drawing =
      platform::UnlessOutOfMemory([&] { return load(library, choice.name); },
                                  [&] { library.User().Tell(DrawingFullMessage()); });
  if (!drawing) return frame.Destroy(window);
  window.ShowObject(choice.name, std::move(*drawing));
}

}  // namespace

void EditSymbol(Frame& frame) {
  EditorState& state = frame.State();
  if (!state.library) return;
  // The number is used up even if the list is cancelled: after a cancelled "Untitled Symbol 1" the
  // next window is "Untitled Symbol 2".
  auto* window = frame.Open<EditWindow>(
      platform::Format("Untitled Symbol %d", ++state.symbol_windows_opened), Drawing());
  if (window) {
    FillWindow(
        frame, *window, SYMBOL_LIST, state.symbol_row, [] { return Drawing(); }, LoadSymbolDrawing);
  }
}

void EditTemplate(Frame& frame) {
  EditorState& state = frame.State();
  if (!state.library) return;
  // Template parts are given from the start, because their presence is what marks the window as a
  // template while the list is still open and no real drawing has been set.
  auto* window = frame.Open<EditWindow>(
      platform::Format("Untitled Template %d", ++state.template_windows_opened),
      Drawing{.template_parts = TemplateParts()});
  if (window) {
    FillWindow(frame, *window, TEMPLATE_LIST, state.template_row, NewTemplate, LoadTemplateDrawing);
  }
}

}  // namespace objecteditor
