// FLAMEBOX: a wall of fire, different at every start. Three rows of random heat feed it from below,
// and every cell takes the cooled average of four cells beneath it (see fire/tiled_fire.cpp).

#include "fire/tiled_fire.h"

namespace {

constexpr FireShape kShape = {
    .width = 100,
    .rows = 197,
    .first_seed_row = 177,
    .last_seed_row = 179,
    .seed_choices = 160,
    .top_line = 15,
    .copies = 3,
};

}  // namespace

void RunFire(Machine& pc) {
  pc.SetDisplayMode(DisplayMode::k256Colours);
  pc.random().Seed(pc.ReadTimeOfDay());
  BurnUntilKey(pc, kShape, /*after_frame=*/[] {});
}
