// SWIRLPOT: a plasma that swirls round a centre. Its waves run over a pixel's direction rather than
// its column and row. Reading the direction tables at squeezed and swapped places gives more
// fields of the same kind for nothing.

#include <cmath>

#include "platform/palette_ports.h"
#include "polar/polar_tables.h"
#include "shared/sine_table.h"

namespace {

constexpr Area kWindow = {-100, -80, 99, 79};
constexpr Point kCentre = {150, 100};

// Black, orange, cyan, red and black again.
void PolarCyclePalette(Machine& pc) {
  WritePalette(pc, [](int i) -> Colour {
    if (i < 64) return {i, i / 2, 0};
    if (i < 128) return {127 - i, i / 2, i - 64};
    if (i < 192) return {i - 128, 191 - i, 191 - i};
    return {255 - i, 0, 0};
  });
}

int Direction(int coordinate, double distance) {
  return distance == 0 ? 0 : RoundToEven(127 + 127 * coordinate / distance);
}

PolarTables MakeSwirlTables() {
  return {
      RadiusTable(kWindow, [](int x, int y) { return RoundToEven(std::hypot(x, y)); }),
      DirXTable(kWindow, [](int x, int y) { return Direction(x, std::hypot(3 * x, 2 * y)); }),
      DirYTable(kWindow, [](int x, int y) { return Direction(y, std::hypot(x, y)); }),
  };
}

void DrawSwirl(VideoMemory& video, const PolarTables& polar, const SineTable& wave, Int16 frame) {
  PaintAround(video, kCentre, polar, [&](int x, int y) {
    const int rings = polar.radius(x, y) - frame;
    const int petals = wave[8 * polar.dir_y(x, y) + frame] / 4;
    const int swirl = wave[wave[y - x + frame] + 2 * polar.dir_x(x / 2, y)];
    const int creases = wave[polar.dir_y(x, y / 4) - polar.dir_x(y / 2, x / 3)];
    return rings + petals + swirl + creases;
  });
}

}  // namespace

void RunPolarPlasma(Machine& pc) {
  pc.SetDisplayMode(DisplayMode::k256Colours);
  PolarCyclePalette(pc);
  const SineTable wave({.divisor = 63, .amplitude = 63});
  const PolarTables polar = MakeSwirlTables();
  for (Int16 frame = 1; !pc.PollKey(); ++frame) DrawSwirl(pc.video(), polar, wave, frame);
}
