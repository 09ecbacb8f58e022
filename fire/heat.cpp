/*
 * Builds the two tables that a fire looks things up in: colour by heat, and cooled heat by
 * neighbour sum.
 */
#include "fire/heat.h"

#include <algorithm>

#include "platform/palette_ports.h"

void FirePalette(Machine& pc) {
  WritePalette(pc, [](int i) -> Colour {
    if (i < 64) return {i, 0, 0};
    if (i < 192) return {63, (i - 64) / 2, 0};
    return {63, 63, i - 192};
  });
}

DecayTable::DecayTable(RandomGenerator& random, const Cooling& cooling) {
  for (int sum = 0; sum <= cooling.largest_sum; ++sum) {
    const double noisy_sum = sum + (cooling.noise > 0 ? random.Below(cooling.noise) : 0);
    const int loss = random.Below(cooling.most_cooling);
    // Heat stops at 0: a sum of 4 at weight 4 with a loss of 3 would give -2.
    heat_.push_back(std::max(RoundToEven(noisy_sum / cooling.total_weight - loss), 0));
  }
}
