// Smoke from a writhing line, shown twice. A fire needs no fixed hearth: here the heat is laid
// along a sum of three waves, and a blur that looks only downward carries it up.

#include <algorithm>
#include <cstdlib>

#include "fire/heat.h"
#include "platform/palette_ports.h"
#include "shared/retrace.h"
#include "shared/sine_table.h"
#include "showreel/effects.h"

namespace {

constexpr Area kCells = {0, 0, 320, 100};
// Kept inside the grid, because the blur reads from x - 1 to x + 1 and at y + 1: columns 0 to 320
// and rows down to 99.
constexpr Area kSmoke = {1, 1, 319, 98};
constexpr int kLowerCopyShift = 99;
constexpr int kFullHeat = 255;
constexpr int kCooling = 4;
constexpr int kTurningFrame = 500;

struct Waves {
  SineTable broad{{.divisor = 35, .amplitude = 17}};
  CosineTable middle{{.divisor = 21, .amplitude = 5}};
  SineTable fine{{.divisor = 7, .amplitude = 3}};
};

void GreyRampPalette(Machine& pc) {
  WritePalette(pc, [](int i) { return Grey(RoundToEven(i / 4.0)); });
}

void LayLine(FlameBuffer& heat, const Waves& waves, Int16 frame) {
  const auto& [broad, middle, fine] = waves;
  for (int x = 0; x < kScreenWidth; ++x) {
    // The amplitudes add up to 25, so y stays within 25..75.
    const int y = 50 + broad[2 * frame + x] + middle[x - 2 * frame] + fine[frame + x];
    // The shift is at most 5 either way and changes slowly, so the column runs from 5 to 315.
    heat(x + middle[x], y) = kFullHeat;
  }
}

void Rise(FlameBuffer& heat) {
  heat.Fill(kSmoke, [&](int x, int y) {
    const int sum = heat(x, y) + heat(x - 1, y + 1) + heat(x, y + 1) + heat(x + 1, y + 1);
    // One full cell below a cold patch leaves 255 / 4 - 4 = 59, and a sum under 20 leaves 0.
    return std::max(sum / 4 - kCooling, 0);
  });
}

void DrawTwice(VideoMemory& video, const FlameBuffer& heat) {
  video.Paint(kSmoke, [&](int x, int y) { return heat(x, y); });
  // The lower copy is mirrored: column 1 shows cell 319, and rows 100..197 show 1..98.
  video.Paint(kSmoke.MovedBy(0, kLowerCopyShift),
              [&](int x, int y) { return heat(kScreenWidth - x, y - kLowerCopyShift); });
}

}  // namespace

void RunLineFire(Machine& pc, Int16 frame) {
  const Waves waves;
  FlameBuffer heat(kCells);
  GreyRampPalette(pc);

  int direction = 1;
  while (!pc.PollKey()) {
    frame += direction;
    // From 0 the count climbs to 500, sinks to -500 and climbs again, and the waves run backwards
    // while it sinks.
    if (std::abs(frame) == kTurningFrame) direction = -direction;
    LayLine(heat, waves, frame);
    Rise(heat);
    DrawTwice(pc.video(), heat);
    WaitRetrace(pc, RetraceWait::kFull);
  }
}
