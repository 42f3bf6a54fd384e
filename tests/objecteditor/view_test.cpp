/*
 * Paints on a real offscreen canvas and reads pixels back, to check how page and screen
 * coordinates are converted, how the view scrolls and zooms, and how objects look. ViewControl
 * changes the EditView, which maps the page, with y running up, to the canvas, with y running
 * down. InkOf reduces a drawn object to a coarse box, and ColorAt reads the colour at one place of
 * the page. ScaledCanvas wraps the same canvas to see which calls are made at another pixel ratio.
 */
#include <gmock/gmock.h>

#include "objecteditor/drawing/paint.h"
#include "objecteditor/drawing/view_control.h"
#include "objecteditor/model/bitmap.h"
#include "objecteditor/model/round_shapes.h"
#include "objecteditor/model/symbol_instance.h"
#include "platform/desktop/window.h"
#include "tests/support/desktop.h"

namespace objecteditor {

void PrintTo(const PageRect& rect, std::ostream* out) {
  *out << rect.left << ' ' << rect.top << ' ' << rect.right << ' ' << rect.bottom;
}

namespace {

using platform::Scrolled;

// A canvas of 6000 by 3000 device units.
struct View : testing::Test {
  View() { control.Resize(kSize); }

  // Called while the members are being made, so window has to be declared before canvas. The
  // window is shown and settled before its surface is taken.
  platform::Canvas& MakeCanvas() {
    window.SetContent(platform::DrawingArea(1));
    window.Show();
    test::Settle();
    return window[1].Surface();
  }
  Color ColorAt(LongPoint point) { return canvas.Pixel(view.PageToPixel(point)); }

  // The box around what an object draws, in hundreds of mils from (3000, 14500).
  PageRect InkOf(const GEOMETRY& object, Transform transform = {}) {
    // Replaces any offset that the caller gave, since the box is measured from this point.
    transform.offset = {3000, 14500};
    view.Clear();
    object.DrawTransformed(view, transform, DrawMode::kNormal);
    PageRect box = kEmptyBounds;
    for (int i = 0; i < kSize.width * kSize.height; ++i) {
      const platform::Point pixel{i % kSize.width, i / kSize.width};
      if (canvas.Pixel(pixel) == kWhite) continue;
      // A pixel is about 10 mils wide, so a box in mils would depend on rounding. To the nearest
      // hundred, an edge at 497 counts as 5.
      const Point point = *Snapped(*Moved(*Narrow(view.PixelToPage(pixel)), {-3000, -14500}), 100);
      Include(box, {static_cast<int16_t>(point.x / 100), static_cast<int16_t>(point.y / 100)});
    }
    return box;
  }

  // At 96 pixels to the inch this is 6 by 3 inches.
  static constexpr platform::Size kSize{576, 288};
  test::Sandbox sandbox;
  test::Desktop desktop{sandbox};
  platform::Window window{{"View", kSize}, [](const platform::Event&) {}};
  platform::Canvas& canvas = MakeCanvas();
  EditorPreferences preferences;
  EditView view{canvas, preferences};
  ViewControl control{view};
};

TEST_F(View, RoundsTowardTheScreenAndTruncatesTowardThePage) {
  // 1024 is actual size, so 1536 is one and a half: 1 becomes 1.5 and goes to 2, and -1 goes to
  // -2.
  control.SetZoom(1536);
  EXPECT_EQ(view.ZoomToDevice(1), 2);
  EXPECT_EQ(view.ZoomToDevice(-1), -2);
  control.SetZoom(3000);
  // 100 * 1024 / 3000 is 34.13.
  EXPECT_EQ(view.ZoomToPage(100), 34);
  control.SetZoom(kMinZoom);
  // 500 pixels are 5208 thousandths of an inch on the screen, and far more than can be stored.
  EXPECT_EQ(view.PixelToPage({500, 0}).x - view.Clip().left, 5208 * 1024 / kMinZoom);
}

TEST_F(View, ClipsSegments) {
  view.Show({-500, 0}, {16000, 16000}, 1024);
  LongPoint from{-100, 50}, to{17000, 17150};
  ASSERT_TRUE(view.ClipSegment(from, to));
  // The segment climbs one for one, so it enters at the page's left edge, x = 0, with y = 150, and
  // leaves at the top, y = 16000, with x = 15850. The view's own start at -500 does not let it
  // begin further left.
  EXPECT_EQ(from, (LongPoint{0, 150}));
  EXPECT_EQ(to, (LongPoint{15850, 16000}));
  // Neither end is in the view and they are beyond different edges, so comparing ends is not
  // enough. The segment meets x = 0 at y = -50, already below the page.
  from = {-100, 50}, to = {50, -100};
  EXPECT_FALSE(view.ClipSegment(from, to)) << "it passes outside the corner";
}

TEST_F(View, StartsAtTheTopLeftAndScrollsWithinThePage) {
  EXPECT_EQ(view.Clip(), (PageRect{0, 16000, 6000, 13000}));
  // At the left edge there is nothing to go back to, and the step must not be owed to the next
  // one, which moves by its full 40.
  control.Scroll(Axis::kHorizontal, Scrolled::kLineBack);
  control.Scroll(Axis::kHorizontal, Scrolled::kLineOn);
  control.Scroll(Axis::kVertical, Scrolled::kPageOn);
  EXPECT_EQ(view.Clip(), (PageRect{40, 15744, 6040, 12744}));
  // The page follows the given distance and the view goes the other way: left 40 + 1000, top 15744
  // - 700.
  control.ScrollBy({-1000, 700});
  EXPECT_EQ(view.Clip(), (PageRect{1040, 15044, 7040, 12044}));
  control.Scroll(Axis::kVertical, Scrolled::kThumb, 30000);
  // The thumb asks for more than the page has, and the view stops at its lower edge.
  EXPECT_EQ(view.Clip().bottom, 0);
}

TEST_F(View, ZoomsToAWindowAndStepsBackThroughFifteenViews) {
  // A window without width gives no scale to zoom to, so the view stays as it is.
  control.ZoomToWindow({1000, 9000}, {1000, 8000});
  EXPECT_EQ(view.Zoom(), 1024);
  control.ZoomToWindow({1000, 9000}, {5000, 8000});
  // The width decides: 6000 * 1024 / 4000 is zoom 1536, at which 2000 mils fit in height. They are
  // laid around the window's middle, y = 8500.
  const PageRect close_up{1000, 9500, 5000, 7500};
  EXPECT_EQ(view.Clip(), close_up);

  control.PushView();
  control.SetZoom(100);
  control.ZoomToPrevious();
  EXPECT_EQ(view.Clip(), close_up) << "the wide view's limits must not move the centre";

  // Sixteen views are pushed, first the close-up and then those with zoom 2001 to 2015. Fifteen
  // are kept, so the close-up drops out.
  for (int zoom = 2001; zoom <= 2016; ++zoom) {
    control.PushView();
    control.SetZoom(zoom);
  }
  // More steps than there are views: the extra ones change nothing.
  for (int i = 0; i < 20; ++i) control.ZoomToPrevious();
  EXPECT_EQ(view.Zoom(), 2001);

  control.PushView();
  control.ViewEntirePage();
  // Viewing the entire page lets go of the views kept before, so there is no way back to the one
  // just pushed.
  control.ZoomToPrevious();
  // The height decides here: 3000 * 1024 / 16000 = 192.
  EXPECT_EQ(view.Zoom(), 192);
  EXPECT_EQ(view.Clip(), (PageRect{0, 16000, 16000, 0}));
}

TEST_F(View, DrawsObjectsTurnedMirroredAndScaled) {
  const ARC quarter({0, 0}, 500, 0, 90, {});
  EXPECT_EQ(InkOf(quarter), (PageRect{0, 5, 5, 0}));
  EXPECT_EQ(InkOf(quarter, {.angle = 90}), (PageRect{-5, 5, 0, 0}));
  // The turn comes first and brings the quarter to the lower right, then the mirror takes it to
  // the lower left. The other order would end at the upper right.
  EXPECT_EQ(InkOf(quarter, {.angle = 270, .mirror = true}), (PageRect{-5, 0, 0, -5}));

  auto symbol = std::make_shared<SymbolCacheNode>();
  symbol->objects.push_back(RECTANGLE({0, 0}, {400, 100}, {}).Clone());
  const SYMBOL_INSTANCE instance(symbol, {200, 0}, 90, 512);
  // The rectangle is drawn 400 by 100 here. Turned by 90 degrees around the insertion point it
  // covers x from 200 - 100 to 200, and y from 0 to 400.
  EXPECT_EQ(InkOf(instance), (PageRect{1, 4, 2, 0}));
  // The outer scale also acts on the distance of the instance from the origin: 200 becomes 400.
  EXPECT_EQ(InkOf(instance, {.scale = 2048}), (PageRect{2, 8, 4, 0}));
}

TEST_F(View, JustifiesTexts) {
  using enum TextJustification;
  // The underline runs the whole width, which is 680.
  const auto text = [](TextJustification justification, int16_t angle = 0) {
    return TEXT("<u>AB", {.height = 400, .angle = angle, .justification = justification});
  };
  EXPECT_EQ(InkOf(text(Left)), (PageRect{0, 4, 7, 0}));
  EXPECT_EQ(InkOf(text(Right)), (PageRect{-7, 4, 0, 0}));
  EXPECT_EQ(InkOf(text(Right, 90)), (PageRect{-4, 0, 0, -7}));
  EXPECT_EQ(InkOf(text(Left), {.mirror = true}), (PageRect{-7, 4, 0, 0}));
  // A Pivot text at 90 degrees has the same box as a level Middle text, so it is centred but not
  // turned.
  for (const TEXT& centred : {text(Middle), text(Pivot, 90)}) {
    const PageRect ink = InkOf(centred);
    // The left edge is not compared. The underline begins 9 before the text, at -349, next to the
    // point where rounding changes from -3 to -4.
    EXPECT_EQ(std::tuple(ink.top, ink.right, ink.bottom), std::tuple(2, 3, -2));
  }
}

TEST_F(View, PaintsGridFillsBitmapsAndMarks) {
  Drawing drawing;
  drawing.objects.StoreObject(FILLED_RECTANGLE({100, 15900}, {700, 15300}, kWhite).Clone());
  // Its right end would be at x = 3550, which has to stay white.
  drawing.objects.StoreObject(CIRCLE({3050, 15050}, 500, {}).Clone())->SetDeleted();
  drawing.objects.StoreObject(
      BITMAP({4000, 15000}, {16, 16, 1, std::string(16, '\xFF') + std::string(16, 0)}).Clone());
  PaintEditWindow(view, drawing);
  EXPECT_EQ(ColorAt({500, 15500}), kBlack) << "the background's colour is inverted";
  EXPECT_EQ(ColorAt({3550, 15050}), kWhite);
  EXPECT_EQ(ColorAt({4100, 14950}), platform::Rgb(128, 0, 0));
  EXPECT_EQ(ColorAt({4100, 14850}), kBlack);
  EXPECT_EQ(ColorAt({2100, 15000}), 0xFF00FFu);
  EXPECT_EQ(ColorAt({1000, 14000}), 0xC0C0C0u);
  EXPECT_EQ(ColorAt({1000, 14100}), kWhite);

  // The view was given these preferences before, and the next painting has to follow the change.
  preferences.polygon_fill = false;
  preferences.grid_style = GridStyle::kLines;
  PaintEditWindow(view, drawing);
  EXPECT_EQ(ColorAt({500, 15500}), kWhite);
  // This place lies between two grid points, white with dots and grey with lines.
  EXPECT_EQ(ColorAt({1000, 14100}), 0xC0C0C0u);
}

// The canvas of a screen scaled by two, which draws each figure in the screen's own pixels.
class ScaledCanvas : public platform::Canvas {
 public:
  explicit ScaledCanvas(platform::Canvas& screen) : screen_(screen) {}

  int pixels_set = 0;

  platform::Size Extent() const override { return screen_.Extent(); }
  int PixelRatio() const override { return 2; }
  void SetPen(const platform::Pen& pen) override { screen_.SetPen(pen); }
  void SetMix(platform::Mix mix) override { screen_.SetMix(mix); }
  platform::Mix CurrentMix() const override { return screen_.CurrentMix(); }
  void Line(platform::Point from, platform::Point to) override { screen_.Line(from, to); }
  void Polyline(std::span<const platform::Point> points) override { screen_.Polyline(points); }
  void Polygon(std::span<const platform::Point> points, std::optional<Color> fill) override {
    screen_.Polygon(points, fill);
  }
  void Circle(platform::Point centre, int radius, std::optional<Color> fill) override {
    screen_.Circle(centre, radius, fill);
  }
  void Arc(platform::Point centre, int radius, double start, double sweep) override {
    screen_.Arc(centre, radius, start, sweep);
  }
  void Fill(platform::Rect area, Color color) override { screen_.Fill(area, color); }
  void SetPixel(platform::Point point, Color color) override { screen_.SetPixel(point, color); }
  void SetPixels(std::span<const platform::PixelRun> runs, Color color) override {
    // The one call that is counted. It is passed on like the others, so that the picture is
    // complete and can be read from the screen.
    ++pixels_set;
    screen_.SetPixels(runs, color);
  }
  void DrawPixels(platform::Rect area, platform::Size size,
                  std::span<const Color> pixels) override {
    screen_.DrawPixels(area, size, pixels);
  }
  void DrawArtwork(platform::Rect area, const platform::Artwork& artwork) override {
    screen_.DrawArtwork(area, artwork);
  }
  Color Pixel(platform::Point point) const override { return screen_.Pixel(point); }

 private:
  // Not owned: the screen has to outlive this canvas.
  platform::Canvas& screen_;
};

TEST_F(View, OnAScaledScreenTheCanvasDrawsEveryFigure) {
  ScaledCanvas scaled(canvas);
  EditView scaled_view(scaled, preferences);
  ViewControl scaled_control(scaled_view);
  scaled_control.Resize(kSize);
  Drawing drawing;
  drawing.objects.StoreObject(LINE({100, 15500}, {900, 15500}, {.style = libstore::DASH}).Clone());
  drawing.objects.StoreObject(CIRCLE({2000, 15200}, 300, {}).Clone());
  drawing.objects.StoreObject(FILLED_RECTANGLE({3000, 15800}, {3600, 15200}, 0xFF0000).Clone());
  drawing.objects.StoreObject(
      TEXT("I", {.position = {4000, 15000}, .height = 500, .color = 0x0000FF}).Clone());
  PaintEditWindow(scaled_view, drawing);
  // At a ratio of two, figures go out as lines, circles and polygons, not as runs of pixels worked
  // out for a coarser screen.
  EXPECT_EQ(scaled.pixels_set, 0);
  EXPECT_EQ(ColorAt({100, 15500}), kBlack);
  EXPECT_EQ(ColorAt({2300, 15200}), kBlack);
  EXPECT_EQ(ColorAt({3300, 15500}), 0xFF0000u);
  EXPECT_EQ(ColorAt({4025, 15250}), 0x0000FFu);
}

}  // namespace
}  // namespace objecteditor
