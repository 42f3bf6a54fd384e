// The dialog in which a zoom is typed, or picked on a logarithmic scale from 0.01 to 100.
#pragma once

namespace objecteditor {

// Gives `zoom` when it is cancelled, or when the factor is no number.
int RunZoomBox(int zoom);

}  // namespace objecteditor
