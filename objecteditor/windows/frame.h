// The program's main window, with its menus, bars and help, and the child windows that it owns.
#pragma once

#include <memory>
#include <vector>

#include "objecteditor/windows/editor_state.h"
#include "objecteditor/windows/mdi_child.h"
#include "objecteditor/windows/status_bar.h"
#include "objecteditor/windows/tool_bar.h"
#include "platform/desktop/help_viewer.h"
#include "platform/system/clock.h"

namespace objecteditor {

class Frame {
 public:
  enum : int { kMdiClient = 1, kSplash };

  // Shows the frame with its library window, behind the splash.
  Frame();
  Frame(const Frame&) = delete;

  platform::FrameWindow& Window() { return window_; }
  EditorState& State() { return state_; }
  StatusBar& Status() { return status_bar_; }
  platform::Menu& EditorMenu() { return editor_menu_; }

  // Makes a child, hidden, from this frame and the arguments. Null, after a message, when memory
  // runs out.
  template <typename Child, typename... Arguments>
  Child* Open(Arguments&&... arguments) {
    const auto open = [&] {
      children_.push_back(std::make_unique<Child>(*this, std::forward<Arguments>(arguments)...));
      return static_cast<Child*>(children_.back().get());
    };
    return platform::UnlessOutOfMemory(open, TellOfNoMemory);
  }
  // At once and without a question. A child that calls this must not touch itself afterwards.
  void Destroy(MdiChild& child);
  // Asks every other child, and closes them only when all agree.
  bool CloseChildren(const MdiChild* spared = nullptr);

  // The editor menu with the tool bar, or the start menu without it.
  void ShowEditorMenu();
  void ShowStartMenu();
  void DisableToolBar() { tool_bar_.DisableToolBar(); }

  void EditPreferences();
  void TellOfSavedSymbol(std::string_view name);

  // In help mode a command shows its help and is not carried out. Says whether that has happened.
  bool AnswerInHelpMode(int id);
  void SetHelpMode(bool on);
  bool IsInHelpMode() const { return help_mode_; }

 private:
  static void TellOfNoMemory();
  void MAINWNDPROC(const platform::Event& event);
  void OnCommand(int id);
  void Arrange(platform::Size client);
  void Exit();
  MdiChild* ActiveChild() const;
  bool Holds(const MdiChild* child) const;

  EditorState state_;
  platform::FrameWindow window_;
  platform::Menu start_menu_;
  platform::Menu editor_menu_;
  ToolBar tool_bar_{window_};
  StatusBar status_bar_{window_};
  platform::HelpViewer help_;
  bool help_mode_ = false;
  platform::Timer splash_timer_;
  std::vector<std::unique_ptr<MdiChild>> children_;
};

// The entry of orvelta.
int RunObjectEditor(const std::vector<std::string>& arguments);

}  // namespace objecteditor
