// A sign that alternates like a checkerboard and swaps every frame. An effect that puts it into its
// formula weaves two pictures into one, and the eye sees each through the other.
#pragma once

#include "platform/video_memory.h"

// Stores colour_at(x, y, sign) all over an area; the sign is +1 where x + y + frame is even, and -1
// elsewhere. A row is done one sign at a time, so that the sign is a constant in the pixel loop.
template <typename Formula>
void PaintCheckered(VideoMemory& video, const Area& area, int frame, Formula colour_at) {
  for (int row = area.top; row <= area.bottom; ++row) {
    const int odd = (area.left + row + frame) & 1;
    const auto plus = [&](int x, int y) { return colour_at(x, y, +1); };
    const auto minus = [&](int x, int y) { return colour_at(x, y, -1); };
    video.Paint({area.left + odd, row, area.right, row}, plus, /*column_step=*/2);
    video.Paint({area.left + 1 - odd, row, area.right, row}, minus, /*column_step=*/2);
  }
}
