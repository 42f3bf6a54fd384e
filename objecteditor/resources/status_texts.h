// What the status strip says: the names of the modes, and the tools' prompts.
#pragma once

namespace objecteditor {

namespace mode_name {
// prompt has a kPoint too, so a use has to name its namespace: this one is the mode, the other the
// instruction.
inline constexpr char kPoint[] = "Draw Point";
inline constexpr char kLine[] = "Draw Single Line";
inline constexpr char kMultiLine[] = "Draw Multiple Line";
inline constexpr char kCircle3Point[] = "Draw 3 Point Circle";
inline constexpr char kCircle[] = "Draw Center and Radius Circle";
// The filled tools have mode names of their own but share the prompts: Filled<Circle3PointTool>
// inherits the handlers of the outline tool, and so asks in the same words.
inline constexpr char kFilledCircle3Point[] = "Draw 3 Point Filled Circle";
inline constexpr char kFilledCircle[] = "Draw Center and Radius Filled Circle";
inline constexpr char kArc3Point[] = "Draw 3 Point Arc";
inline constexpr char kArc[] = "Draw Center and Radius Arc";
inline constexpr char kPolygon[] = "Draw Polygon";
inline constexpr char kFilledPolygon[] = "Draw Filled Polygon";
inline constexpr char kRegularPolygon[] = "Draw Regular Polygon";
inline constexpr char kFilledRegularPolygon[] = "Draw Filled Regular Polygon";
inline constexpr char kTriangle[] = "Draw Triangle";
inline constexpr char kFilledTriangle[] = "Draw Filled Triangle";
inline constexpr char kRectangle[] = "Draw Rectangle";
inline constexpr char kFilledRectangle[] = "Draw Filled Rectangle";
inline constexpr char kInsertSymbol[] = "Insert Symbol";
inline constexpr char kText[] = "Compose Text";
inline constexpr char kSingleCopy[] = "Single Copy Mode";
inline constexpr char kMultipleCopy[] = "Multiple Copy Mode";
inline constexpr char kArrayCopy[] = "Array Copy Mode";
inline constexpr char kMove[] = "Move Mode";
inline constexpr char kDelete[] = "Delete Mode";
inline constexpr char kRotate[] = "Rotate Mode";
inline constexpr char kObjectEdit[] = "Object Specific Edit Mode";
inline constexpr char kChangeColor[] = "Change Color Mode";
inline constexpr char kChangeWidth[] = "Change Line Width Mode";
inline constexpr char kChangeStyle[] = "Change Line Style Mode";
// MoveInsertionPointTool::Begin shows this itself through ShowModeName, while the drawing tools'
// prompts go through ShowPrompt.
inline constexpr char kMoveInsertionPoint[] = "Move Insertion Point Mode";
inline constexpr char kPin[] = "Create Hot Spot and Pin Mode";
inline constexpr char kSnapObject[] = "Snap Object Mode";
}  // namespace mode_name

namespace prompt {
inline constexpr char kPoint[] = "Indicate location of point";
inline constexpr char kLineStart[] = "Indicate location of first endpoint of line";
inline constexpr char kLineNext[] = "Indicate location of next endpoint of line";
inline constexpr char kLineEnd[] = "Indicate location of other endpoint of line";
inline constexpr char kCircleCentre[] = "Indicate location of center point of circle";
// Shown at the press that sets the centre. Dragging then sizes the circle and the release stores
// it, so no second click is asked for.
inline constexpr char kCircleSize[] = "Stretch circle to desired size";
inline constexpr char kCircleFirst[] = "Indicate location on circle";
inline constexpr char kCircleSecond[] = "Indicate location of second point on circle";
// Only a click that completes the circle clears this, so after a refused or ignored third click
// the request still stands.
inline constexpr char kCircleThird[] = "Indicate location of third point on circle";
inline constexpr char kArcCentre[] = "Indicate location of center point of arc";
inline constexpr char kArcStart[] = "Indicate location of starting point of arc";
// Only the direction from the centre counts: with the centre at (0, 0) and a radius of 100, a
// click at (0, 50) ends the arc at (0, 100).
inline constexpr char kArcEnd[] = "Indicate location of ending point of arc";
// For the second click of Arc3PointTool, the end to which the arc runs counterclockwise from the
// first.
inline constexpr char kArcEndpoint[] = "Indicate location of endpoint on arc";
// This point only chooses the circle. The arc still runs from the first click to the second, so it
// may pass on the side away from this point.
inline constexpr char kArcThird[] = "Indicate location of third point on arc";
inline constexpr char kTriangleFirst[] = "Indicate location of first corner of triangle";
inline constexpr char kTriangleSecond[] = "Indicate location of second corner of triangle";
inline constexpr char kTriangleThird[] = "Indicate location of third corner of triangle";
inline constexpr char kRectangleFirst[] = "Indicate location of upper left corner of rectangle";
inline constexpr char kRectangleSecond[] = "Indicate location of lower right corner of rectangle";
inline constexpr char kPolygonFirst[] = "Indicate location of first corner of polygon";
inline constexpr char kPolygonSecond[] = "Indicate location of second corner of polygon";
inline constexpr char kPolygonNext[] = "Indicate location of next corner of polygon";
inline constexpr char kPolygonCentre[] = "Indicate location of center of polygon";
// Shown before the name list opens, and again for each further symbol under Continuous Draw.
inline constexpr char kSymbol[] = "Select Symbol from Available Choices";
inline constexpr char kPivot[] = "Indicate Rotation Pivot Point";
inline constexpr char kAngle[] = "Rotate Object to Desired Angle";
}  // namespace prompt

}  // namespace objecteditor
