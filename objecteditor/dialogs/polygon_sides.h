// The dialog for the number of sides of a regular polygon.
#pragma once

namespace objecteditor {

// Asks again until the number is one that a polygon can have. False when it is cancelled.
bool RunPolygonSidesDialog(int& sides);

}  // namespace objecteditor
