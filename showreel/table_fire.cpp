// A fire as wide as the screen. Each cell takes a weighted sum of four cells below it, and a single
// lookup turns that sum into their average, stirred and cooled at random.

#include "fire/heat.h"
#include "shared/retrace.h"
#include "showreel/effects.h"

namespace {

constexpr Area kCells = {0, 0, 319, 99};
constexpr Area kFlames = {1, 1, 318, 97};
constexpr Area kFuelRow = {0, 98, 319, 98};
constexpr Area kEmberRow = {0, 99, 319, 99};
constexpr int kTopLine = 105;

// The noise can add 3 to the heat in each of the 97 rows, so no sum exceeds 12 * (255 + 3 * 97).
constexpr Cooling kCooling = {
    .largest_sum = 8192, .total_weight = 12, .noise = 32, .most_cooling = 9.5};

void Burn(FlameBuffer& heat, const DecayTable& decay) {
  heat.Fill(kFlames, [&](int x, int y) {
    return decay[4 * heat(x, y + 1) + 2 * heat(x, y + 2) +
                 3 * (heat(x - 1, y + 2) + heat(x + 1, y + 2))];
  });
}

void Stoke(FlameBuffer& heat, RandomGenerator& random) {
  heat.Fill(kFuelRow, [&](int, int) { return RandomHeat(random); });
  for (int x = 0; x <= kCells.right; x += 2) heat(x, kFlames.bottom) = 32 + random.Below(224);
}

}  // namespace

void RunTableFire(Machine& pc) {
  const DecayTable decay(pc.random(), kCooling);
  FlameBuffer heat(kCells);
  FirePalette(pc);
  heat.Fill(kEmberRow, [&](int, int) { return pc.random().Below(255); });

  while (!pc.PollKey()) {
    WaitRetrace(pc, RetraceWait::kFull);
    Burn(heat, decay);
    pc.video().Paint(kFlames.MovedBy(0, kTopLine),
                     [&](int x, int y) { return heat(x, y - kTopLine); });
    Stoke(heat, pc.random());
  }
}
