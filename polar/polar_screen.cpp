/*
 * Prepares the screen and tables for effects drawn round its centre. The mode is set first, as
 * that resets the row height and palette; the radius table comes before the directions, which
 * divide by it.
 */
#include "polar/polar_screen.h"

#include <algorithm>
#include <cmath>

#include "platform/palette_ports.h"
#include "shared/four_scan_rows.h"

namespace {

constexpr Area kWindow = {-160, -50, 159, 49};

void GreyTrianglePalette(Machine& pc) {
  // Rises from 0 to 63 at 127 and 128 and falls back to 0 at 255, so colours that wrap show no
  // seam.
  WritePalette(pc, [](int i) { return Grey(std::min(i, 255 - i) / 2); });
}

int Direction(int coordinate, int radius) {
  // Along x this runs from 1 to 127. Straight down, y = 49 has radius 98 and gives 95.5, rounded
  // to 96.
  return radius == 0 ? 0 : RoundToEven(64 + 63.0 * coordinate / radius);
}

}  // namespace

PolarTables SetUpPolarScreen(Machine& pc) {
  pc.SetDisplayMode(DisplayMode::k256Colours);
  SetFourScanRows(pc);
  GreyTrianglePalette(pc);

  // A row is twice as tall as usual, so it counts double.
  const RadiusTable radius(kWindow, [](int x, int y) { return RoundToEven(std::hypot(x, 2 * y)); });
  return {radius, DirXTable(kWindow, [&](int x, int y) { return Direction(x, radius(x, y)); }),
          DirYTable(kWindow, [&](int x, int y) { return Direction(y, radius(x, y)); })};
}
