// RINGTUBE: a flight down a wobbling tunnel. The colour is the radius less the frame number, which
// makes rings that move outward; a wave over the direction bends them.

#include "polar/polar_screen.h"
#include "shared/sine_table.h"

void RunRingTunnel(Machine& pc) {
  const PolarTables polar = SetUpPolarScreen(pc);
  const SineTable wave({.divisor = 63, .amplitude = 63});

  for (Int16 frame = 1; !pc.PollKey(); ++frame) {
    PaintAround(pc.video(), kPolarCentre, polar, [&](int x, int y) {
      return polar.radius(x, y) - frame + wave[4 * polar.dir_y(x, y) + frame] / 2;
    });
  }
}
