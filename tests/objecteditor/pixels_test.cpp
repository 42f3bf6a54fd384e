/*
 * Checks which pixels the drawing functions for lines, outlines, insides, circles, discs and arcs
 * add to a Pixels. Covered unrolls the horizontal runs into single pixels and notes repeats, and
 * Row turns one line of them into text, so that a pattern can be compared at sight. The tests use
 * the two to look for repeated pixels, for dash patterns and widths, and for where insides and
 * arcs end.
 */
#include "objecteditor/drawing/pixels.h"

#include <gmock/gmock.h>

#include <set>

namespace objecteditor {
namespace {

using platform::PenStyle;
using platform::Point;

// Each pixel of the figure, and false when one is there twice.
std::pair<std::set<std::pair<int, int>>, bool> Covered(const Pixels& pixels) {
  std::set<std::pair<int, int>> covered;
  bool once = true;
  for (const auto& [start, length] : pixels.Runs()) {
    // The last pixel of a run is start.x + length - 1. insert answers false for a pixel already
    // there, and one such answer keeps once false.
    for (int x = start.x; x < start.x + length; ++x) once &= covered.insert({x, start.y}).second;
  }
  return {covered, once};
}

std::string Row(const Pixels& pixels, int y, int from, int to) {
  std::string row;
  const auto covered = Covered(pixels).first;
  for (int x = from; x <= to; ++x) row += covered.contains({x, y}) ? '#' : '.';
  return row;
}

// Under exclusive or, a pixel drawn twice has its old colour again, so a repeat would be a hole in
// the figure.
TEST(Pixels, FiguresCoverEachPixelOnceSoThatExclusiveOrTakesThemAway) {
  const Point triangle[] = {{0, 0}, {20, 5}, {7, 19}};
  // Three equal corners are a single place, which the outline still has to cover.
  const Point flat[] = {{3, 3}, {3, 3}, {3, 3}};
  const std::vector<std::function<void(Pixels&)>> figures = {
      [](Pixels& p) {
        AddLine(p, {0, 0}, {17, -6});
      },
      [](Pixels& p) {
        AddLine(p, {4, 4}, {4, 4});
      },
      [&](Pixels& p) { AddOutline(p, triangle, PenStyle::DashDot); },
      [&](Pixels& p) { AddOutline(p, flat); },
      [&](Pixels& p) { AddInside(p, triangle); },
      [](Pixels& p) {
        AddWideLine(p, {0, 0}, {13, 9}, 2);
      },
      [](Pixels& p) {
        AddCircle(p, {0, 0}, 0);
      },
      [](Pixels& p) {
        AddCircle(p, {5, 5}, 9);
      },
      [](Pixels& p) {
        AddDisc(p, {5, 5}, 9);
      },
      [](Pixels& p) {
        AddArc(p, {5, 5}, 9, 300, 270);
      },
  };
  for (size_t i = 0; i < figures.size(); ++i) {
    Pixels pixels;
    figures[i](pixels);
    const auto [covered, once] = Covered(pixels);
    EXPECT_TRUE(once) << i;
    EXPECT_FALSE(covered.empty()) << i;
  }
}

TEST(Pixels, LinesKeepTheCanvasPatternsAndWidths) {
  Pixels dashed;
  AddLine(dashed, {2, 5}, {38, 5}, PenStyle::DashDot);
  // The pattern repeats after nine pixels: four on, two off, one on, two off. Four rounds from x =
  // 2 end at 37, so the fifth shows one pixel at 38, the end of the line.
  EXPECT_EQ(Row(dashed, 5, 0, 39), "..####..#..####..#..####..#..####..#..#.");

  // A pen of two reaches one pixel beyond the start, and lies on both sides of the line.
  Pixels wide;
  AddWideLine(wide, {5, 10}, {15, 10}, 2);
  EXPECT_EQ(Row(wide, 9, 0, 19), "....############....");
  EXPECT_EQ(Row(wide, 10, 0, 19), "....############....");
  EXPECT_EQ(Row(wide, 11, 0, 19), "....................");
}

TEST(Pixels, AnInsideLeavesTheOutlineAndAnArcItsSpan) {
  Pixels disc;
  AddDisc(disc, {0, 0}, 6);
  Pixels circle;
  AddCircle(circle, {0, 0}, 6);
  const auto inside = Covered(disc).first;
  // Disc and circle of one radius share no pixel: here the outline is at x = 6 and the disc goes
  // as far as 5.
  for (const auto& pixel : Covered(circle).first) EXPECT_FALSE(inside.contains(pixel));
  EXPECT_TRUE(inside.contains({0, 0}) && inside.contains({5, 0}) && inside.contains({0, -5}));

  // A quarter counterclockwise from three o'clock, on a screen whose y runs down.
  Pixels quarter;
  AddArc(quarter, {0, 0}, 10, 0, 90);
  for (const auto& [x, y] : Covered(quarter).first) EXPECT_TRUE(x >= 0 && y <= 0) << x << ' ' << y;
  EXPECT_TRUE(Covered(quarter).first.contains({10, 0}));
  EXPECT_TRUE(Covered(quarter).first.contains({0, -10}));
}

}  // namespace
}  // namespace objecteditor
