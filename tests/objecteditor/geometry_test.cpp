/*
 * Pins down the integer geometry under the editor by fixed examples: turning, scaling, rounding,
 * distances, narrowing to 16 bits, circles and crossing lines. Results that have no answer or do
 * not fit come back empty, and the tests check those as closely as the numbers.
 */
#include "objecteditor/model/geometry.h"

#include <gtest/gtest.h>

#include "tests/objecteditor/sample_items.h"

namespace objecteditor {
namespace {

TEST(Geometry, TurnsByWholeDegrees) {
  // Whole turns drop out: -810 is two turns back and another -90. A half turn of -32768 would give
  // 32768, one more than 16 bits hold, so there is no result.
  const struct {
    Point point;
    int angle;
    std::optional<Point> turned;  // none where it cannot be stored
  } kCases[] = {
      {{100, 0}, 90, Point{0, 100}},
      {{100, 0}, -90, Point{0, -100}},
      {{100, 0}, -810, Point{0, -100}},
      {{100, 0}, 450, Point{0, 100}},
      {{1000, 0}, 45, Point{707, 707}},
      {{1000, 0}, 2, Point{999, 35}},
      {{0, 1000}, 30, Point{-499, 866}},
      {{-1, 0}, 1, Point{0, 0}},
      {{-32767, 5}, 180, Point{32767, -5}},
      {{-32768, 5}, 180, {}},
      {{30000, 30000}, 45, {}},
  };
  for (const auto& [point, angle, turned] : kCases) {
    EXPECT_EQ(RotatePoint(point, angle), turned) << point.x << " by " << angle;
  }
}

TEST(Geometry, ScalesTowardZeroAndRoundsAwayFromIt) {
  // A factor of 1024 stands for 1, so 512 halves: 50.5 becomes 50 and -50.5 becomes -50. The
  // result may exceed 16 bits, as 60000 does.
  EXPECT_EQ(ScaleValue(101, 512), 50);
  EXPECT_EQ(ScaleValue(-101, 512), -50);
  EXPECT_EQ(ScaleValue(30000, 2048), 60000);
  // A half goes away from zero, so 150 gives 200 and -150 gives -200.
  EXPECT_EQ(RoundToMultiple(149, 100), 100);
  EXPECT_EQ(RoundToMultiple(150, 100), 200);
  EXPECT_EQ(RoundToMultiple(-150, 100), -200);
}

TEST(Geometry, MeasuresAcrossTheWholeRange) {
  // The root is the nearest whole number, not the one below: 8 has 2.83 and gives 3.
  for (const auto& [value, root] : {std::pair{0, 0}, {1, 1}, {2, 1}, {8, 3}, {10, 3}}) {
    EXPECT_EQ(IntSqrt(value), root) << value;
  }
  // The sides are 45000 and 60000, and the sum of their squares no longer fits 32 bits.
  EXPECT_EQ(Distance(Point{-30000, -30000}, Point{15000, 30000}), 75000);
}

TEST(Geometry, NarrowsOnlyWhatFits) {
  EXPECT_EQ(Narrow(int64_t{-32768}), int16_t{-32768});
  EXPECT_EQ(Narrow(int64_t{32767}), int16_t{32767});
  EXPECT_FALSE(Narrow(int64_t{32768}));
  EXPECT_FALSE(Narrow(int64_t{-32769}));
  EXPECT_FALSE(Narrow(LongPoint{0, 65536})) << "never wrapped to 0";
}

TEST(Geometry, FindsTheCircleThroughThreePoints) {
  EXPECT_EQ(CircleThroughPoints({0, 0}, {200, 0}, {100, 100}), (Point{100, 0}));
  // Level and upright chords, and a chord whose middle lies on the y axis.
  EXPECT_EQ(CircleThroughPoints({1000, 1000}, {1400, 1000}, {1400, 1200}), (Point{1200, 1100}));
  EXPECT_EQ(CircleThroughPoints({-100, 0}, {100, 200}, {300, 0}), (Point{100, 0}));

  // Three points on one straight line have no circle.
  EXPECT_FALSE(CircleThroughPoints({0, 0}, {100, 100}, {300, 300}));
  EXPECT_FALSE(CircleThroughPoints({0, 0}, {10, 100}, {0, 200}));
  EXPECT_FALSE(CircleThroughPoints({0, 0}, {8000, 100}, {16000, 0}))
      << "the centre is off the page";
}

TEST(Geometry, IntersectsLinesWhoseBoxesTouch) {
  EXPECT_EQ(IntersectLines({0, 0}, {100, 100}, {0, 100}, {100, 0}), (Point{50, 50}));
  // The same two lines with their ends swapped must meet in the same point.
  EXPECT_EQ(IntersectLines({100, 100}, {0, 0}, {100, 0}, {0, 100}), (Point{50, 50}));
  // Both lines are 64000 wide, so products of their lengths go beyond 32 bits.
  EXPECT_EQ(IntersectLines({-32000, -32000}, {32000, 32000}, {-32000, 7}, {32000, 7}),
            (Point{7, 7}));

  // The lines would meet at (10, 10) if drawn on, but the second one stops short of it. The next
  // two cases are parallel lines and a line of no length.
  EXPECT_FALSE(IntersectLines({0, 0}, {10, 10}, {20, 0}, {30, -10}));
  EXPECT_FALSE(IntersectLines({0, 0}, {100, 100}, {0, 10}, {100, 110}));
  EXPECT_FALSE(IntersectLines({5, 5}, {5, 5}, {0, 0}, {10, 10}));
}

}  // namespace
}  // namespace objecteditor
