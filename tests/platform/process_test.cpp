#include "platform/system/process.h"

#include <gmock/gmock.h>

#include "platform/system/clock.h"
#include "tests/support/sandbox.h"

namespace platform {
namespace {

void WaitFor(Process& process) {
  while (!process.HasEnded()) TheClock().Sleep(Milliseconds(1));
}

TEST(Process, ABatchFileHandsOnEveryArgumentUnchanged) {
  test::Sandbox sandbox;
  sandbox.WriteScript("my tools/echo.exe", R"(for a; do printf '[%s]' "$a"; done)");
  std::string command = QuoteArgument("MY TOOLS\\ECHO.EXE");
  std::string expected;
  for (const std::string argument : {"a b;c&d", "$HOME|*", "x>y", "\"q\"", "", "C:\\A\\", "1\n2"}) {
    command += " " + QuoteArgument(argument);
    expected += "[" + argument + "]";
  }
  sandbox.Write("eco.bat", "ECHO OFF\r\n" + command + " >TMPFILE.\r\ncat TMPFILE > copy\r\n");
  auto process = StartProgram("ECO.BAT");
  ASSERT_TRUE(process);
  WaitFor(*process);
  EXPECT_EQ(sandbox.Read("copy"), expected);
  EXPECT_EQ(QuoteArgument("C:\\JOBS\\AMP.$$$"), "C:\\JOBS\\AMP.$$$");
}

TEST(Process, WhatDoesNotStartGivesItsCode) {
  test::Sandbox sandbox;
  sandbox.Write("text", "");
  EXPECT_EQ(StartProgram("no-such-program").Error(), kProgramNotFound);
  EXPECT_EQ(StartProgram("none.bat").Error(), kProgramNotFound);
  EXPECT_EQ(StartProgram("./text").Error(), kAccessDenied);
}

TEST(Timer, FiresOnceForEachStartInOrderOfTime) {
  test::FakeClock clock;
  std::string fired;
  Timer late, early, stopped;
  late.Start(Milliseconds(50), [&] { fired += "late "; });
  stopped.Start(Milliseconds(1), [&] { fired += "stopped "; });
  early.Start(Milliseconds(20), [&] {
    fired += "early ";
    early.Start(Milliseconds(40), [&] { fired += "again"; });
  });
  stopped.Stop();
  clock.Advance(Milliseconds(19));
  EXPECT_EQ(fired, "");
  while (const auto time = Timer::TimeToNext()) clock.Advance(*time);
  EXPECT_EQ(fired, "early late again");
  EXPECT_EQ(clock.Ticks(), Milliseconds(60));
}

}  // namespace
}  // namespace platform
