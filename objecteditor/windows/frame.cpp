/*
 * Runs the main window: it receives the desktop's events, handles the commands it knows and passes
 * the rest to the active child. It owns the child windows and the state they share, so opening and
 * destroying children goes through it. Help mode is tested before any command is carried out.
 * Closing is done in two passes, first asking every child and then destroying them, so that one
 * refusal keeps the windows open.
 */
#include "objecteditor/windows/frame.h"

#include "objecteditor/dialogs/about.h"
#include "objecteditor/dialogs/preferences_dialog.h"
#include "objecteditor/resources/artwork.h"
#include "objecteditor/resources/menus.h"
#include "objecteditor/windows/library_window.h"
#include "platform/desktop/application.h"
#include "platform/system/paths.h"

namespace objecteditor {
namespace {

using namespace platform;

constexpr Milliseconds kSplashTime{3500};

Item FrameContent() {
  std::vector<Item> items = ToolBar::Items();
  items.push_back(ChildArea(Frame::kMdiClient));
  for (Item& pane : StatusBar::Items()) items.push_back(std::move(pane));
  items.push_back(Picture(OBJ_LOGO, Frame::kSplash));
  return Fixed(std::move(items));
}

std::string BuildHelpPath() { return JoinPath(ProgramDirectory(), "orvelta.hlp"); }

// The items of a group share one topic.
int HelpContextOf(int id) {
  // Spans from the first text style to the last justification, so both groups give one topic: any
  // justification id yields kTextStyles.first. The two ranges must therefore stay next to each
  // other in the command ids.
  constexpr CommandRange kTextSettings{kTextStyles.first, kJustifications.last};
  for (const CommandRange group : {kLineStyles, kLineWidths, kTextSettings}) {
    if (group.Holds(id)) return group.first;
  }
  return id;
}

}  // namespace

Frame::Frame()
    : window_(
          {.title = "Corvane Object Editor for Windows", .size = {960, 680}, .icon = kProgramIcon},
          [this](const Event& event) { MAINWNDPROC(event); }),
      start_menu_(START_MENU),
      editor_menu_(EDITOR_MENU),
      help_("Object Editor Help", BuildHelpPath()) {
  window_.SetContent(FrameContent());
  window_.SetAccelerators(ORVELTA_KEYS);
  ShowStartMenu();
  // Input stays blocked until the timer hides the splash, so both calls in the timer's function
  // belong together; without the second the frame would stay dead to the user.
  window_.BlockInput(true);
  splash_timer_.Start(kSplashTime, [this] {
    window_[kSplash].SetVisible(false);
    window_.BlockInput(false);
  });
  window_.ShowMaximized();
  // Comes last because the child is built from this frame and needs its content, menus and bars in
  // place.
  CreateLibraryWindow(*this);
}

void Frame::TellOfNoMemory() {
  // Needs no frame of its own, being static, so Open can hand it over as a plain function.
  DesktopUser().Tell({"Not Enough Memory to Support Window", Icon::Information, "WARNING"});
}

void Frame::MAINWNDPROC(const Event& event) {
  std::visit(Overloaded{[this](Command command) { OnCommand(command.id); },
                        [this](MenuHelp help) {
                          // Turning help mode on first sends the id down the same path as a
                          // command chosen in that mode, where AnswerInHelpMode shows the topic.
                          SetHelpMode(true);
                          OnCommand(help.id);
                        },
                        [this](Resized resized) { Arrange(resized.size); },
                        [this](CloseRequest) { Exit(); }, [](auto) {}},
             event);
}

void Frame::Arrange(Size client) {
  tool_bar_.Arrange(client);
  status_bar_.Arrange(client);
  // The children get what lies between the tool bar and the status bar.
  window_[kMdiClient].Place(
      {0, ToolBar::kHeight, client.width, client.height - ToolBar::kHeight - StatusBar::kHeight});
  const Size logo = OBJ_LOGO.size;
  // Centred across, with its top 200 above the middle but not above the client area: a height of
  // 680 gives 140, while 300 would give -50 and so 0.
  window_[kSplash].Place({client.width / 2 - logo.width / 2, std::max(client.height / 2 - 200, 0),
                          logo.width, logo.height});
}

void Frame::OnCommand(int id) {
  // Tested first, so in help mode even Exit is explained and not carried out if it lies in the
  // range with help.
  if (AnswerInHelpMode(id)) return;
  switch (id) {
    case kHelpKey:
    case kHelpIndex: return help_.ShowIndex();
    case kHelpMode: return SetHelpMode(true);
    case kHelpUsing: return help_.ShowKeyword("USING OBJECT EDIT");
    case kHelpKeyboard: return help_.ShowKeyword("KEYBOARD SUMMARY");
    case kHelpToolBar: return help_.ShowKeyword("TOOL BAR SUMMARY");
    case kHelpMenus: return help_.ShowKeyword("MENU SUMMARY");
    case kAbout: return ShowAbout();
    case kExit:
    case kExitToo: return Exit();
    case kCascade: return window_.Cascade();
    case kTile: return window_.Tile();
    case kArrangeIcons: return window_.ArrangeIcons();
    case kCloseAll: CloseChildren(); return;
    default:
      // Without an active child the command is dropped.
      if (MdiChild* child = ActiveChild()) child->OnCommand(id);
  }
}

bool Frame::AnswerInHelpMode(int id) {
  if (!help_mode_ || !kCommandsWithHelp.Holds(id)) return false;
  help_.ShowContext(HelpContextOf(id));
  // Help mode lasts for one answer, so the next command is carried out as usual.
  SetHelpMode(false);
  return true;
}

void Frame::SetHelpMode(bool on) {
  help_mode_ = on;
  status_bar_.ShowModeName("");
}

void Frame::Exit() {
  // A child that refuses stops the exit before the frame is closed. Quit is what lets the event
  // loop in RunObjectEditor end.
  if (!CloseChildren()) return;
  window_.Close();
  Quit();
}

MdiChild* Frame::ActiveChild() const {
  for (const auto& child : children_) {
    if (&child->Window() == window_.ActiveChild()) return child.get();
  }
  return nullptr;
}

bool Frame::Holds(const MdiChild* child) const {
  // Compares addresses without following the pointer, so it may be asked about a child that has
  // already been destroyed.
  return std::ranges::count(children_, child, &std::unique_ptr<MdiChild>::get) != 0;
}

void Frame::Destroy(MdiChild& child) {
  // An editing window that becomes active in its place puts the editor menu back.
  if (&child == ActiveChild()) {
    ShowStartMenu();
    status_bar_.ShowModeName("");
    status_bar_.ShowPrompt("");
  }
  // Must follow the switch to the start menu. Closing can activate another editing window, which
  // shows the editor menu, and a later ShowStartMenu would take it away again.
  child.Window().Close();
  std::erase_if(children_, [&](const auto& held) { return held.get() == &child; });
}

bool Frame::CloseChildren(const MdiChild* spared) {
  // Works on a copy of the pointers, because questions and closing can remove entries from
  // children_ and would upset a loop over it.
  std::vector<MdiChild*> others;
  for (const auto& child : children_) {
    if (child.get() != spared) others.push_back(child.get());
  }
  for (MdiChild* child : others) {
    child->Window().Restore();
    if (!child->QueryClose()) return false;
  }
  // A child may have closed itself when it saved.
  for (MdiChild* child : others) {
    // Skips a child that went away during its own question, whose pointer is no longer valid.
    if (Holds(child)) Destroy(*child);
  }
  return true;
}

void Frame::ShowEditorMenu() {
  window_.SetMenu(editor_menu_);
  tool_bar_.EnableToolBar();
}

void Frame::ShowStartMenu() {
  window_.SetMenu(start_menu_);
  tool_bar_.DisableToolBar();
}

void Frame::EditPreferences() {
  if (RunPreferencesDialog(state_.preferences, state_.custom_colors)) {
    for (const auto& child : children_) child->Regenerate();
  }
  // SnapCursor stops writing coordinates once they are switched off, so the last ones would stay
  // in the strip if they were not emptied here.
  if (!state_.preferences.display_coordinates) status_bar_.ShowCoordinates(std::nullopt);
}

void Frame::TellOfSavedSymbol(std::string_view name) {
  for (const auto& child : children_) child->OnSymbolSaved(name);
}

int RunObjectEditor(const std::vector<std::string>&) {
  // Lives until the event loop returns, as the windows and their handlers depend on it.
  Frame frame;
  return RunEventLoop();
}

}  // namespace objecteditor
