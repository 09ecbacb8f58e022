// INFERNO: FLAMEBOX's fire with a stopwatch made of light. Colour 0 is red while a frame is worked
// out and black while the program waits. The beam is painting the screen all the while, so the
// height of the red bar is the time that a frame takes.

#include "fire/tiled_fire.h"
#include "platform/palette_ports.h"
#include "shared/retrace.h"

namespace {

constexpr FireShape kShape = {
    .width = 80,
    .rows = 195,
    .first_seed_row = 195,
    .last_seed_row = 198,
    .seed_choices = 80,
    .top_line = 8,
    .copies = 4,
};

constexpr Colour kRed = {kFullIntensity, 0, 0};

void WaitInTheDark(Machine& pc) {
  WritePaletteEntry(pc, 0, kBlack);
  WaitRetrace(pc, RetraceWait::kFull);
  WritePaletteEntry(pc, 0, kRed);
}

}  // namespace

void RunFireRasterBar(Machine& pc) {
  pc.SetDisplayMode(DisplayMode::k256Colours);
  pc.random().Seed(3);
  BurnUntilKey(pc, kShape, /*after_frame=*/[&] { WaitInTheDark(pc); });
}
