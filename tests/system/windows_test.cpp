// The built programs' windows under a window manager, where a stated size is the whole window's.

#include <gmock/gmock.h>

#include "tests/system/example.h"
#include "tests/system/programs.h"

namespace {

using test::Program;
using test::Screen;

using Windows = test::ExampleTest;

TEST_F(Windows, AStatedSizeIsOfTheWholeWindowWithItsFrame) {
  const Screen screen(sandbox);
  Program tarrik({"tarrik", "C:\\JOBS\\BLINKER.NPL"});
  screen.WaitFor("Bill of Materials");
  EXPECT_EQ(screen.ActiveFrame(), (platform::Rect{150, 150, 250, 350}));
  screen.Click({75, 255});  // Delimited, the lowest button
  screen.Answer("Bill of Materials", "Escape");
  EXPECT_EQ(tarrik.Wait(), 0);
  EXPECT_TRUE(platform::FileExists("C:/jobs/blinker.txt"));

  // 8/10 of the width and 5/8 of the height of the client area of a window that fills a screen of
  // 1280 x 900, at the left edge.
  Program ulmanto({"ulmanto"});
  screen.WaitFor("KALVERx Library Manager");
  const platform::Rect frame = screen.ActiveFrame();
  const int caption_bar = screen.ActiveCaptionBar();
  EXPECT_EQ(frame.x, 0);
  EXPECT_THAT(frame.y, testing::AllOf(testing::Gt(0), testing::Lt(50)));
  EXPECT_THAT(caption_bar, testing::AllOf(testing::Gt(0), testing::Lt(50)));
  EXPECT_EQ(frame.width, 1024);
  EXPECT_EQ(frame.height, (900 - caption_bar) * 5 / 8);
  screen.Press("Escape");
  screen.Answer("Exit", "alt+y");
  EXPECT_EQ(ulmanto.Wait(), 0);
}

// The dialog takes input while a box of the conversion is up.
TEST_F(Windows, TheProgressDialogHasNoCloseAndStaysBehindTheBoxOfItsConversion) {
  constexpr char kConverter[] = "Conversion to KALVERx";
  constexpr char kProgress[] = "Convert Page: latch.p01";
  GoTo("older");
  sandbox.Write("windows/drives/c/older/latch.W01", "former");
  const Screen screen(sandbox);
  Program pelidor({"pelidor"});
  screen.Answer(kConverter, "alt+c p");
  screen.Enter("Select Page to Convert", "latch.p01");
  screen.WaitFor("Overwrite");

  screen.PressCloseButton(kProgress);
  screen.Answer(kProgress, "alt+F4");
  screen.WaitFor(kProgress);
  EXPECT_THAT(screen.FromBackToFront(), testing::ElementsAre(kConverter, kProgress, "Overwrite"));

  screen.Activate("Overwrite");
  screen.Answer("Overwrite", "alt+y");
  screen.Answer(kConverter, "alt+c x");
  EXPECT_EQ(pelidor.Wait(), 0);
  EXPECT_EQ(Read("latch.err"), "");
  EXPECT_THAT(Read("latch.W01"), testing::Not("former"));
}

}  // namespace
