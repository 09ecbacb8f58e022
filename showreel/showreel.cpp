// SHOWREEL: five effects, one after the other. A key moves on to the next.

#include "showreel/effects.h"

void RunFivePartDemo(Machine& pc) {
  pc.SetDisplayMode(DisplayMode::k256Colours);
  pc.random().Seed(pc.ReadTimeOfDay());
  RunStarfield(pc);

  pc.random().Seed(pc.ReadTimeOfDay());
  RunTableFire(pc);

  pc.console().ClearScreen();
  const Int16 frame = RunCheckerPlasma(pc);

  pc.console().ClearScreen();
  RunLineFire(pc, frame);

  pc.console().ClearScreen();
  RunLayeredRotozoom(pc);
}
