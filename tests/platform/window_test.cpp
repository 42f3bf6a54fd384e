#include "platform/desktop/window.h"

#include <gmock/gmock.h>

#include "platform/desktop/application.h"
#include "platform/desktop/boxes.h"
#include "platform/system/clock.h"
#include "platform/system/format.h"
#include "tests/support/desktop.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Windows : testing::Test {
  // Notes events as texts, each after the name of its window.
  Procedure Log(std::string name = "") {
    return [this, name](const Event& event) {
      constexpr const char* kCauses[] = {"menu",    "clicked", "edited", "selected",
                                         "doubled", "entered", "tabbed"};
      const std::string text =
          std::visit(Overloaded{[&](Command c) { return Format("%s %d", kCauses[c.cause], c.id); },
                                [](MenuHelp help) { return Format("help %d", help.id); },
                                [](Activation a) { return std::string(a.active ? "on" : "off"); },
                                [](CloseRequest) { return std::string("close"); },
                                [](auto) { return std::string(); }},
                     event);
      if (!text.empty()) log.push_back(name + text);
    };
  }
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  test::Sandbox sandbox;
  test::Desktop desktop{sandbox};
  std::vector<std::string> log;
};

TEST_F(Windows, ControlsTellWhatTheUserDidButNotWhatTheProgramDid) {
  Window window({"Main"}, Log());
  window.SetContent(Column({Edit(1), List(2), DropDown(3), Button(4, "Go")}));
  window[1].SetText("x");
  window[2].SetRows({"a", "b", "c"});
  window[2].Select(1);
  window[2].RemoveRow(0);
  window[3].SetRows({"p", "q"});
  window.Show();
  const test::Pilot pilot(window);
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_EQ(window[2].Text(), "b");

  pilot.Type(1, "");
  for (const char* key : {"Enter", "Tab", "Down", "Tab", "Tab", "Enter", "Tab"}) pilot.Press(key);
  EXPECT_EQ(pilot.FocusedId(), 1);
  pilot.ClickRow(3, 1);
  pilot.ClickRow(2, 1);
  pilot.PressCloseButton();
  EXPECT_THAT(TakeLog(), ElementsAre("edited 1", "entered 1", "tabbed 1", "selected 2", "clicked 4",
                                     "selected 3", "selected 2", "close"));
  EXPECT_EQ(window[3].Text(), "q");
  EXPECT_TRUE(pilot.IsOpen());
}

TEST_F(Windows, FieldsKeepEveryByteAndLimitOnlyTyping) {
  Window window({"Main"}, Log());
  window.SetContent(Column({Edit(1).Limit(3), Edit(2, kHoldsPaths)}));
  window.Show();
  const test::Pilot pilot(window);
  pilot.Type(1, "µ€ßx");
  pilot.Type(2, "/józef");
  EXPECT_EQ(window[1].Text(), "\xB5\x80\xDF");
  EXPECT_EQ(window[2].Text(), "/józef");

  std::string all;
  for (int code = 1; code < 256; ++code) all += static_cast<char>(code);
  window[1].SetText(all);
  EXPECT_EQ(window[1].Text(), all);
}

TEST_F(Windows, AcceleratorsLeaveEditingKeysToAFieldAndKeysWaitWhileBlocked) {
  Window window({"Main"}, Log());
  window.SetContent(Column({Edit(1), Button(2, "Go")}));
  window.SetAccelerators({{Key::Delete, 0, 10}, {Key::F5, kShift, 11}, {Key::KeypadPlus, 0, 12}});
  window.Show();
  const test::Pilot pilot(window);
  window[1].SetText("ab");
  for (const char* key : {"Home", "Del", "F5", "Shift+F5", "Tab", "Del", "Num++"}) pilot.Press(key);
  EXPECT_THAT(TakeLog(), ElementsAre("edited 1", "menu 11", "tabbed 1", "menu 10", "menu 12"));
  window.BlockInput(true);
  pilot.Press("Del");
  pilot.ClickOnScreen(2);
  pilot.ClickOnScreen(1);
  pilot.Press("A");
  EXPECT_THAT(TakeLog(), IsEmpty());
  // Each as if it came now: the key goes to the field that the click before it has focused.
  window.BlockInput(false);
  test::Settle();
  EXPECT_THAT(TakeLog(), ElementsAre("menu 10", "clicked 2", "edited 1"));
}

TEST_F(Windows, WhatABlockedWindowHeldReachesWhatWouldTakeItWhenTheBlockEnds) {
  Menu first({PopUp("&File", {{1, "&Open"}})});
  Menu second({PopUp("&Help", {{2, "&About"}})});
  std::string typed;
  Window* main = nullptr;
  const Procedure log = Log();
  Window window({"Main"}, [&](const Event& event) {
    log(event);
    const auto* command = std::get_if<Command>(&event);
    if (!command || command->id != 3) return;
    Dialog ask({"Ask"}, Column({Edit(5), Button(6, "OK", kDefault)}),
               [](Dialog& self, const Event& event) {
                 const auto* command = std::get_if<Command>(&event);
                 if (command && command->id == 6) self.End(1);
               });
    ask.Run();
    typed = ask[5].Text();
    main->SetMenu(second);
  });
  main = &window;
  window.SetContent(Column({Button(3, "Ask")}));
  window.SetMenu(first);
  window.SetAccelerators({{Key::Delete, 0, 10}});
  window.Show();
  desktop.IgnoreDialogs("Ask");
  const test::Pilot pilot(window);
  window.BlockInput(true);
  pilot.ClickOnScreen(3);
  for (const char* key : {"X", "Y", "Return", "Del", "Alt+H", "A"}) test::PressOnScreen(key);
  EXPECT_THAT(TakeLog(), IsEmpty());

  // The keys go to the dialog that the click opens, then, once it has returned, to the window and
  // its menu as they are then.
  window.BlockInput(false);
  test::Settle();
  EXPECT_EQ(typed, "xy");
  EXPECT_THAT(TakeLog(), ElementsAre("clicked 3", "menu 10", "menu 2"));
}

TEST_F(Windows, MenusKeepTheProgramsCheckMarks) {
  Menu menu({PopUp("&Edit", {{1, "One"}, Separator(), PopUp("More", {{2, "Two"}}, 9)})});
  Window window({"Main"}, Log());
  window.SetMenu(menu);
  window.Show();
  const test::Pilot pilot(window);
  menu.Check(1, true);
  pilot.ChooseMenu(1);
  pilot.ChooseMenu(2);
  pilot.PressF1OnMenu(2);
  desktop.WillChooseFromPopUp(2);
  EXPECT_EQ(menu.Track(9, {10, 10}), PopUpChoice{2});
  desktop.WillAskHelpInPopUp(2);
  EXPECT_EQ(menu.Track(9, {10, 10}), (PopUpChoice{2, true}));
  EXPECT_THAT(TakeLog(), ElementsAre("menu 1", "menu 2", "help 2"));
  EXPECT_TRUE(menu.IsChecked(1));
  EXPECT_FALSE(menu.IsChecked(2));
}

TEST_F(Windows, DialogButtonsAnswerEnterEscapeAndTheRightButton) {
  const auto run = [&](std::function<void(const test::Pilot&)> work, bool closable = true) {
    desktop.WillWorkDialog("Pick", std::move(work));
    Dialog dialog({.title = "Pick", .closable = closable},
                  Column({EditAboveList(1), Button(2, "New", kOnRightClick),
                          Button(3, "OK", kDefault), Button(4, "Cancel", kOnEscape)}),
                  [](Dialog& self, const Event& event) {
                    const auto* command = std::get_if<Command>(&event);
                    if (command && command->cause != Command::kSelected) self.End(command->id);
                  });
    dialog[1].SetRows({"AND", "NAND", "NOR"});
    const int result = dialog.Run();
    return Format("%d %s", result, dialog[1].Text());
  };
  EXPECT_EQ(run([](auto& pilot) { pilot.DoubleClickRow(1, 0); }), "1 AND");
  EXPECT_EQ(run([](auto& pilot) { pilot.RightClick(); }), "2 ");
  EXPECT_EQ(run([](auto& pilot) {
              pilot.Type(1, "n");
              pilot.Press("Down");
              pilot.Press("Enter");
            }),
            "3 NOR");
  EXPECT_EQ(run([](auto& pilot) { pilot.Press("Esc"); }), "4 ");
  EXPECT_EQ(run([](auto& pilot) { pilot.PressCloseButton(); }), "4 ");
  EXPECT_EQ(run(
                [](auto& pilot) {
                  pilot.PressCloseButton();
                  EXPECT_TRUE(pilot.IsOpen());
                  pilot.Press("Esc");
                },
                false),
            "4 ");
}

TEST_F(Windows, ABoxLeavesADialogThatAccompaniesWorkUsableAndBlocksTheRest) {
  Window frame({"Frame"}, Log("frame "));
  frame.SetContent(Button(1, "Menu"));
  frame.Show();
  desktop.IgnoreDialogs("Work");
  for (const bool usable : {true, false}) {
    const Procedure log = Log("work ");
    Dialog work({.title = "Work", .usable_beside_boxes = usable}, Button(2, "Cancel"),
                [&](Dialog& self, const Event& event) {
                  log(event);
                  if (std::holds_alternative<Command>(event)) self.Close();
                });
    work.Show();
    desktop.WhileBoxShows("Trouble", [&] {
      test::Pilot(work).ClickOnScreen(2);
      // Also once the dialog has gone.
      test::Pilot(frame).ClickOnScreen(1);
      if (usable) test::Pilot(frame).PressCloseButton();
    });
    DesktopUser().Tell({"Trouble"});
    EXPECT_EQ(work.IsOpen(), !usable);
    if (usable) {
      EXPECT_THAT(TakeLog(), ElementsAre("work clicked 2"));
    } else {
      EXPECT_THAT(TakeLog(), IsEmpty());
    }
  }
  test::Pilot(frame).ClickOnScreen(1);
  EXPECT_THAT(TakeLog(), ElementsAre("frame clicked 1"));
}

TEST_F(Windows, ChildrenHearOfActivationButNotOfBoxesAndMayDestroyThemselves) {
  FrameWindow frame({"Frame", {700, 500}}, Log());
  frame.SetContent(ChildArea(1));
  frame.Show();
  ChildWindow first(frame, {.title = "A", .size = {200, 100}, .resizable = false}, Log("A "));
  first.Show();
  std::unique_ptr<ChildWindow> second;
  second = std::make_unique<ChildWindow>(frame, WindowStyle{"B", {300, 200}}, [&](const Event& e) {
    Log("B ")(e);
    if (std::holds_alternative<CloseRequest>(e)) second.reset();
  });
  second->SetContent(Scrolling(DrawingArea(1), 2, 3));
  second->ShowMaximized();
  EXPECT_GT((*second)[1].Surface().Extent().width, 600);
  desktop.WillWorkDialog("Note", [](auto& pilot) { pilot.Click(1); });
  ShowNotice({"Note"}, Button(1, "OK"));
  EXPECT_EQ(frame.ActiveChild(), second.get());

  test::Pilot(frame).Press("Ctrl+F4");
  EXPECT_THAT(TakeLog(), ElementsAre("A on", "A off", "B on", "B close", "A on"));
  EXPECT_EQ(frame.ActiveChild(), &first);
  EXPECT_EQ(first.ClientSize(), (Size{200, 100}));
  EXPECT_EQ(test::Pilot(frame).Title(), "Frame");
}

TEST_F(Windows, TilesShareTheFrameAndACascadeLeavesRoomToWork) {
  FrameWindow frame({"Frame", {600, 400}}, Log());
  frame.SetContent(ChildArea(1));
  frame.Show();
  ChildWindow fixed(frame, {.size = {500, 300}, .resizable = false}, Log());
  ChildWindow left(frame, {}, Log());
  ChildWindow right(frame, {}, Log());
  fixed.Show();
  left.Show();
  right.ShowMaximized();
  frame.Tile();
  test::Settle();
  EXPECT_EQ(frame.ClientSize(), (Size{600, 400}));
  EXPECT_EQ(left.ClientSize(), right.ClientSize());
  EXPECT_EQ(std::abs(left.ToScreen({}).x - right.ToScreen({}).x), 300);
  frame.Cascade();
  test::Settle();
  EXPECT_GT(left.ClientSize().width, 400);
  EXPECT_GT(right.ToScreen({}).y, left.ToScreen({}).y);
  EXPECT_EQ(fixed.ClientSize(), (Size{500, 300}));
}

TEST_F(Windows, TypingReplacesWhatADialogProposes) {
  Dialog dialog({"Name"}, Column({Label("Name"), Edit(1), Button(2, "OK")}), [](auto&, auto&) {});
  dialog[1].SetText("old");
  desktop.WillWorkDialog("Name", [&](const test::Pilot& pilot) {
    pilot.Press("7");
    dialog.End(1);
  });
  dialog.Run();
  EXPECT_EQ(dialog[1].Text(), "7");
}

TEST_F(Windows, DrawingTwiceWithExclusiveOrLeavesNoTrace) {
  Window window({"Main", {100, 100}}, Log());
  window.SetContent(DrawingArea(1));
  window.Show();
  const test::Pilot pilot(window);
  Canvas& canvas = window[1].Surface();
  canvas.Fill({0, 0, 50, 100}, 0x336699);
  const auto before = pilot.Pixels(1);
  const auto draw = [&] {
    const Point corners[] = {{5, 5}, {90, 20}, {30, 80}};
    const Color pixels[] = {0xFF, 0xFF00};
    for (const Pen pen : {Pen{0xFF, 1, PenStyle::Dash}, Pen{0xFF00, 7}}) {
      canvas.SetPen(pen);
      canvas.Polyline(corners);
      canvas.Polygon(corners, 0x123456);
      canvas.Circle({50, 50}, 30);
      canvas.Arc({50, 50}, 400, 10, 200);
    }
    canvas.SetPixel({99, 99}, 0xFF);
    canvas.DrawPixels({60, 60, 20, 10}, {2, 1}, pixels);
  };
  canvas.SetMix(Mix::Xor);
  draw();
  EXPECT_NE(pilot.Pixels(1), before);
  draw();
  EXPECT_EQ(pilot.Pixels(1), before);

  canvas.SetMix(Mix::Copy);
  canvas.Arc({50, 50}, 20, 0, 90);
  EXPECT_EQ(canvas.Pixel({64, 36}), 0xFF00u) << "arcs run counterclockwise";
  EXPECT_EQ(canvas.Pixel({64, 64}), 0xFFFFFFu);
}

TEST_F(Windows, TheEventLoopFiresTimersAndGivesTheQuitStatus) {
  Timer timer;
  timer.Start(Milliseconds(1), [] { Quit(3); });
  EXPECT_EQ(RunEventLoop(), 3);
}

}  // namespace
}  // namespace platform
