// The fire of FLAMEBOX and INFERNO: a narrow one, shown several times side by side. Its rows run on
// into each other in memory, so heat leaves on one side and comes in on the other, and the copies
// join up.
#pragma once

#include <functional>

#include "platform/machine.h"

struct FireShape {
  int width;
  int rows;  // Those that burn; the seed rows may lie below them.
  int first_seed_row;
  int last_seed_row;
  int seed_choices;  // How many places in the SeedTable a row of seeds can be taken from.
  int top_line;      // Of the screen.
  int copies;
};

// Burns until a key is pressed, then reports the frame rate. Seed the random generator first.
void BurnUntilKey(Machine& pc, const FireShape& shape, const std::function<void()>& after_frame);
