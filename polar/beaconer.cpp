// BEACONER: beams of light sweep round the centre. The colour is a pixel's direction plus the frame
// number. Nothing really turns: each ray just runs through the greys a little after its neighbour.

#include "polar/polar_screen.h"

void RunAngleSweep(Machine& pc) {
  const PolarTables polar = SetUpPolarScreen(pc);

  for (Int16 frame = 1; !pc.PollKey(); ++frame) {
    PaintAround(pc.video(), kPolarCentre, polar,
                [&](int x, int y) { return polar.dir_x(x, y) + polar.dir_y(x, y) + frame; });
  }
}
