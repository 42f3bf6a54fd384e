/*
 * Works the Bill of Materials window as a user would: a Pilot clicks, types and presses keys,
 * while the Desktop supplies the answers to message boxes and hands over the messages and quit
 * requests. Answers and dialog work must be queued before the step that needs them. The value of a
 * quit request is the exit status, 0 after work without failures and 1 once something has failed.
 */
#include "projecttools/bom/bom_window.h"

#include <gmock/gmock.h>

#include "platform/desktop/boxes.h"
#include "projecttools/bom/format_dialog.h"
#include "tests/projecttools/netlist_text.h"
#include "tests/support/desktop.h"

namespace projecttools {
namespace {

using platform::Answer;
using platform::Icon;
using platform::Message;
using test::Pilot;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

const Message kSaveQuestion{"Do you want Save the BOM Format?", Icon::Information,
                            "Save BOM Format"};

struct BomTool : testing::Test {
  BomTool() {
    sandbox.WriteSettings("BOM3=R(4)\r\n");
    sandbox.Write("amp.npl", test::NetlistText().Part({"R1"}).Text());
  }

  void InFormatDialog(std::function<void(const Pilot&)> work) {
    // The dialog opens within the click below, so its work has to be waiting by then.
    desktop.WillWorkDialog("Change BOM Header or Format", std::move(work));
    main.Click(kChangeFormat);
  }
  static void ChangeFormat(const Pilot& dialog, const std::string& line) {
    // Row 2 is the third line, the format. Without a chosen row Done changes nothing.
    dialog.ClickRow(kFormatLines, 2);
    dialog.Type(kFormatLine, line);
    dialog.Click(kFormatDone);
  }
  std::string SettingsFile() const { return sandbox.Read("windows/KALVERX.INI"); }

  // The order counts: the desktop uses the sandbox, and main looks for a window that must exist.
  // The constructor's body runs after all of these, so the window opens before amp.npl is written
  // and gets its settings as an argument.
  test::Sandbox sandbox;
  test::Desktop desktop{sandbox};
  BomWindow window{"amp.npl", {{"", "", "BOM3=R(4)"}}, platform::DesktopUser()};
  Pilot main = desktop.Window("Bill of Materials");
};

TEST_F(BomTool, IsWorkedFromTheKeyboard) {
  sandbox.RecordViewer();
  desktop.WillAnswer(Answer::Yes);
  EXPECT_EQ(main.FocusedId(), 100);
  for (const char* file : {"amp.BOM", "amp.WKS", "amp.DBF", "amp.SDF", "amp.TXT"}) {
    main.Press("Tab");
    EXPECT_FALSE(sandbox.Exists(file));
    main.Press("Enter");
    EXPECT_TRUE(sandbox.Exists(file));
  }
  // Only the text bill, amp.BOM, leads to the question; the four tables do not.
  EXPECT_THAT(desktop.TakeMessages(), ElementsAre(Message{"Do you want to view the BOM File?",
                                                          Icon::Information, "View BOM File"}));
  EXPECT_THAT(sandbox.Viewed(), testing::EndsWith("amp.BOM"));
  main.Press("Tab");
  main.Press("Tab");
  EXPECT_EQ(main.FocusedId(), 100);

  EXPECT_EQ(desktop.TakeQuitRequest(), std::nullopt);
  main.Press("Esc");
  EXPECT_EQ(desktop.TakeQuitRequest(), 0);
  main.Click(kExitBom);
  EXPECT_EQ(desktop.TakeQuitRequest(), 0);
  main.PressCloseButton();
  EXPECT_EQ(desktop.TakeQuitRequest(), 0);
}

TEST_F(BomTool, AChangeIsUsedAfterCancelAndOfferedForSavingAtOk) {
  InFormatDialog([](const Pilot& dialog) {
    dialog.ClickRow(kFormatLines, 2);
    EXPECT_EQ(dialog.Text(kFormatLine), "BOM3=R(4)");
    ChangeFormat(dialog, "BOM3=T(3)");
    EXPECT_THAT(dialog.Rows(kFormatLines), ElementsAre("", "", "BOM3=T(3)"));
    dialog.Click(kFormatCancel);
  });
  // T(3) writes the part type, RES, where R(4) would give R1. So Done has already taken effect,
  // and Cancel did not take it back.
  main.Click(kWriteDelimited);
  EXPECT_EQ(sandbox.Read("amp.TXT"), "\"RES\"\r\n");
  EXPECT_EQ(SettingsFile(), "BOM3=R(4)\r\n");

  // Nothing changes in this second dialog, yet OK asks, since the change made in the first is
  // still unsaved.
  desktop.WillAnswer(Answer::Yes);
  InFormatDialog([](const Pilot& dialog) {
    dialog.Type(kFormatLine, "no line is chosen");
    dialog.Click(kFormatDone);
    dialog.Click(kFormatOk);
  });
  EXPECT_THAT(desktop.TakeMessages(), ElementsAre(kSaveQuestion));
  EXPECT_EQ(SettingsFile(), "BOM3=T(3)\r\n");
}

TEST_F(BomTool, OnlyASaveThatSucceedsSparesTheQuestion) {
  const auto change_save_and_leave = [](const Pilot& dialog) {
    ChangeFormat(dialog, "BOM3=T(3)");
    dialog.Click(kFormatSave);
    dialog.Click(kFormatOk);
  };
  InFormatDialog(change_save_and_leave);
  EXPECT_THAT(desktop.TakeMessages(), IsEmpty());
  EXPECT_EQ(SettingsFile(), "BOM3=T(3)\r\n");

  sandbox.WriteProtect("windows/KALVERX.INI");
  desktop.WillAnswer(Answer::No);
  // The line typed equals the saved one, so the question does not depend on a difference in text.
  // Answering No does not clear the failure from the exit status.
  InFormatDialog(change_save_and_leave);
  EXPECT_THAT(desktop.TakeTexts(),
              ElementsAre(StartsWith("ERROR - Opening File:"), kSaveQuestion.text));
  main.Press("Esc");
  EXPECT_EQ(desktop.TakeQuitRequest(), 1);
}

TEST_F(BomTool, NothingIsOfferedAfterAFailureAndNothingStartsWithoutSettings) {
  ASSERT_TRUE(platform::RemoveFile("amp.npl") && platform::RemoveFile("windows/KALVERX.INI"));
  main.Click(kWriteText);
  main.Click(kExitBom);
  EXPECT_EQ(desktop.TakeQuitRequest(), 1) << "the failure shows in the exit status";
  // The netlist is missing too, but only the settings are reported: the tool stops there before it
  // needs the netlist.
  EXPECT_EQ(RunTool(kTarrik, RunBillOfMaterials, {"amp.npl"}, platform::DesktopUser()), 1);
  EXPECT_THAT(desktop.TakeTexts(),
              ElementsAre("ERROR - Opening File:\n amp.npl",
                          "ERROR - Opening File:\n " + sandbox.Path("windows/KALVERX.INI")));
}

TEST_F(BomTool, AViewerThatDoesNotStartShowsInTheExitStatus) {
  sandbox.SetEnvironment("KALVERX_VIEWER", "no-such-viewer");
  desktop.WillAnswer(Answer::Yes);
  main.Click(kWriteText);
  main.Click(kExitBom);
  EXPECT_EQ(desktop.TakeQuitRequest(), 1);
  EXPECT_THAT(desktop.TakeTexts(),
              ElementsAre("Do you want to view the BOM File?", "WinExec failed; error code = 2"));
}

}  // namespace
}  // namespace projecttools
