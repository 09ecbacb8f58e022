#pragma once

// +1 or -1, alternating like a checkerboard and swapping every frame. An effect that puts it into
// its formula weaves two pictures into one, and the eye sees each through the other.
constexpr int CheckerSign(int x, int y, int frame) { return 1 - 2 * ((x + y + frame) & 1); }
