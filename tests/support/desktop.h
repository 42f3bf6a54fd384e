// An offscreen desktop on which a test works real windows, and answers the boxes that they put up.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/user.h"
#include "tests/support/pilot.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_user.h"

namespace test {

// What a file dialog showed when it opened.
struct SeenFileDialog {
  std::string title;
  std::string folder;
  std::string name;
  std::vector<std::string> filters;
};

// A box blocks the action that caused it, so its answer is prepared before that action. Answers of
// one sort are used in their order. Messages need none. A question or a dialog without an answer,
// and an answer that is never used, fail the test.
class Desktop {
 public:
  explicit Desktop(Sandbox& sandbox);
  ~Desktop();

  // Yes also presses OK.
  void WillAnswer(platform::Answer answer);
  // `work` tries the next question before it is answered; a box that it ends takes no answer.
  void WillWorkBox(std::function<void(const Pilot&)> work);
  // None cancels.
  void WillChooseFile(std::optional<std::string> path);
  void WillChooseColor(std::optional<platform::Color> color);
  void WillChooseFromPopUp(std::optional<int> id);
  // Presses F1 on the item.
  void WillAskHelpInPopUp(int id);
  // `work` has to end a dialog that is being run. It may prepare further answers.
  void WillWorkDialog(std::string title, std::function<void(const Pilot&)> work);
  // Lets dialogs whose title begins so come and go unanswered, as a progress dialog does.
  void IgnoreDialogs(std::string title_start);
  // Leaves every box to the program's input, as a user who types ahead does; its message is kept.
  void LeaveBoxesToInput();
  // Does `act` while the next box whose text begins so is up, before it is answered.
  void WhileBoxShows(std::string text_start, std::function<void()> act);

  // The messages and questions since the last call.
  std::vector<platform::Message> TakeMessages();
  std::vector<std::string> TakeTexts();
  const std::vector<SeenFileDialog>& FileDialogs() const;

  // The title of what is in front: an open pop-up ("menu" and its title), else a dialog or a box,
  // else the active window, or its active child window.
  std::string Front() const;
  // The visible top or child window whose title begins so.
  bool HasWindow(const std::string& title_start) const;
  Pilot Window(const std::string& title_start) const;

  // The status with which the program has asked to quit since the last call.
  std::optional<int> TakeQuitRequest();

 private:
  class Watcher;
  std::unique_ptr<Watcher> watcher_;
};

}  // namespace test
