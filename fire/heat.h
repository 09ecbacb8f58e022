// What every fire is made of. A cell's heat is its colour. Each frame, a cell takes the average of
// a few cells below it and cools a little, so heat that is fed in at the bottom rises and dies.
#pragma once

#include <vector>

#include "platform/machine.h"
#include "shared/grid.h"

// Black, red, orange, yellow, white.
void FirePalette(Machine& pc);

// The heat of every cell. It is worked out in place from the top row down: a cell reads only cells
// below it, which still hold the last frame, so no second buffer is needed.
using FlameBuffer = Grid;

struct Cooling {
  int largest_sum;
  int total_weight;     // Of the neighbours in a sum.
  int noise = 0;        // Less than this is added to a sum at random.
  double most_cooling;  // Less than this is taken from the average at random.
};

// A cell's new heat for every sum of its neighbours. The chance in the cooling is drawn once, into
// the table; the sums vary enough to make the flames flicker all the same.
class DecayTable {
 public:
  DecayTable(RandomGenerator& random, const Cooling& cooling);

  int operator[](int sum) const { return heat_[sum]; }

 private:
  std::vector<Int16> heat_;
};

// Fresh fuel for the bottom of a fire: 63..254.
inline int RandomHeat(RandomGenerator& random) { return 63 + random.Below(192); }
