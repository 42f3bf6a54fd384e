/*
 * Shows the list of libraries and keeps at most one of them open in the frame's shared state,
 * where the editing windows find it. Choosing a row closes the other children before the open
 * library is replaced, since they work on it. The selected row is kept apart from what the list
 * control shows, so the highlight can be put back when a switch is refused.
 */
#include "objecteditor/windows/library_window.h"

#include "objecteditor/library/library_table.h"
#include "objecteditor/windows/component_window.h"
#include "objecteditor/windows/edit_window.h"
#include "objecteditor/windows/frame.h"

namespace objecteditor {
namespace {

using namespace platform;

// The button ids must stay consecutive and in the order of the captions below, which are numbered
// by counting up from kEditSymbolButton.
enum : int {
  kLibraryList = 201,
  kEditSymbolButton,
  kEditTemplateButton,
  kEditComponentButton,
  kAddButton,
  kRemoveButton,
  kNewButton,
  kPreferencesButton,
};

constexpr Size kClientSize{640, 360};

Item CreateLibraryControls() {
  constexpr const char* kButtons[] = {"Edit Symbol", "Edit Template",  "Edit Component",
                                      "Add Library", "Remove Library", "New Library",
                                      "Preferences"};
  const auto [w, h] = kClientSize;
  // With 640 by 360 this gives x 32, y 36, width 256 and height 280. The divisions are on
  // integers, so their order affects the result.
  const Rect list{w / 20, h / 20 * 2, w / 10 * 4, h * 7 / 9};
  std::vector<Item> items{Label("Active Libraries").At({list.x, h / 25, list.width, h / 18}),
                          List(kLibraryList, kHoldsPaths | kAlwaysScrollBar).At(list)};
  int row = 0;
  for (const char* text : kButtons) {
    // The id uses the row before the increment and the position uses it after: the first button
    // gets kEditSymbolButton at y = 40, the seventh kPreferencesButton at y = 280.
    const int id = kEditSymbolButton + row++;
    items.push_back(Button(id, text).At({w / 2, h / 9 * row, w * 4 / 10, h / 11}));
  }
  return Fixed(std::move(items));
}

class LibraryWindow : public MdiChild {
 public:
  explicit LibraryWindow(Frame& frame)
      : MdiChild(frame.Window(),
                 {.title = "Library Manager", .size = kClientSize, .resizable = false},
                 [this](const Event& event) { LIBRARYPROC(event); }),
        frame_(frame) {
    Window().SetContent(CreateLibraryControls());
    // The table must be loaded before OpenLibrary asks it for row 0, and the list is shown last so
    // that it can mark the selected row.
    table_.LoadLibraryList();
    OpenLibrary(0);
    ShowList();
  }

 private:
  void LIBRARYPROC(const Event& event) {
    std::visit(Overloaded{[this](Command command) { OnControl(command); },
                          [this](Activation activation) {
                            if (activation.active) frame_.ShowStartMenu();
                          },
                          [this](CloseRequest) { frame_.Destroy(*this); }, [](auto) {}},
               event);
  }

  void OnControl(Command command) {
    // A selection is told apart by its cause, before the ids are looked at.
    if (command.cause == Command::kSelected) return SwitchLibrary();
    switch (command.id) {
      case kEditSymbolButton: return EditSymbol(frame_);
      case kEditTemplateButton: return EditTemplate(frame_);
      case kEditComponentButton: return EditComponent(frame_);
      case kAddButton: table_.AddLibrary(); return ShowList();
      case kRemoveButton: return RemoveLibrary();
      case kNewButton: return NewLibrary();
      case kPreferencesButton: return frame_.EditPreferences();
    }
  }

  void ShowList() {
    Window()[kLibraryList].SetRows(table_.Paths());
    Window()[kLibraryList].Select(selected_);
  }

  // An entry whose file does not open stays in the list, without a word.
  void OpenLibrary(size_t row) {
    selected_ = row;
    // The old library is closed before the new one is opened, so its windows must be gone by now.
    // If opening fails, the state holds no library and the edit commands do nothing.
    frame_.State().library.reset();
    auto library = libstore::Library::Open(table_.File(row), Access::ReadWrite);
    if (library) {
      frame_.State().library = std::make_unique<LibraryAccess>(std::move(*library), DesktopUser());
    } else if (library.Error() != libstore::LibraryError::Open) {
      // The table lists paths without the extension, so it is added for the message.
      const std::string path = table_.Paths()[row] + std::string(kLibraryExtension);
      DesktopUser().Tell(LibraryErrorMessage(library.Error(), path));
    }
  }

  void SwitchLibrary() {
    const auto row = Window()[kLibraryList].Selection();
    // Choosing the current row again does nothing while its library is open, but tries to open it
    // once more if none is.
    if (!row || (row == selected_ && frame_.State().library)) return;
    // This window is spared, as it is a child of the frame too. If another child refuses, the old
    // library and selected_ stay.
    if (frame_.CloseChildren(this)) OpenLibrary(*row);
    // Moves the highlight back to the old row after a refusal.
    Window()[kLibraryList].Select(selected_);
  }

  void NewLibrary() {
    const auto file = table_.NewLibrary();
    LibraryAccess* open = frame_.State().library.get();
    // The new file may have the path of the library that is open, and the symbols held for that
    // one are then dropped.
    if (file && open && IsSameFile(*file, open->Path())) open->Symbols().Clear();
    ShowList();
  }

  // The library stays open until another is selected.
  void RemoveLibrary() {
    if (!selected_ || !table_.RemoveLibrary(*selected_)) return;
    // Removing a row can shift those after it, so the old number no longer names the open library.
    // With none selected, SwitchLibrary accepts any row, even one with the same number.
    selected_.reset();
    ShowList();
  }

  Frame& frame_;
  LibraryTable table_{DesktopUser()};
  std::optional<size_t> selected_;
};

}  // namespace

void CreateLibraryWindow(Frame& frame) {
  // A child is made hidden and has to be shown. When memory runs out, Open has already told the
  // user and returns null.
  if (auto* child = frame.Open<LibraryWindow>()) child->Window().Show();
}

}  // namespace objecteditor
