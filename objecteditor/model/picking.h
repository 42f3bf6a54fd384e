// Whether a point of the page lies on a line or within an outline.
#pragma once

#include <span>

#include "objecteditor/model/geometry.h"

namespace objecteditor {

// Within about 11 mils of the segment, and within `tolerance` of the box around it.
bool PointNearSegment(Point a, Point b, Point point, int tolerance);

// 1 when the segment c-d crosses the segment p-q, else 0.
int CountCrossings(Point p, Point q, Point c, Point d);

// The corners go round a convex outline, whose sides belong to it.
bool IsInsideOutline(std::span<const Point> corners, Point point);

}  // namespace objecteditor
