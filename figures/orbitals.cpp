// ORBITALS: the curves that two sines draw, one for x and one for y. With equal frequencies that is
// a circle; with others, a knot. First the user tries them out with dots; then strings of shaded
// balls run through six of them, while a few lines of text scroll in below.

#include "figures/ball_cycle.h"
#include "figures/dot_figure.h"

void RunLissajousBalls(Machine& pc) {
  RunDotFigure(pc);
  RunBallCycle(pc);
}
