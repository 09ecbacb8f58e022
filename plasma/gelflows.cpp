// GELFLOWS: a column wave plus or minus a row wave. The sign alternates like a checkerboard
// and swaps every frame, so two fields seem to flow through each other.

#include "plasma/plasma_colours.h"
#include "shared/checkerboard.h"
#include "shared/sine_table.h"

namespace {

void DrawFields(VideoMemory& video, const SineTable& wave, Int16 frame) {
  PaintCheckered(video, kBelowTopRow, frame,
                 [&](int x, int y, int sign) { return wave[x] + sign * wave[y] + frame; });
}

}  // namespace

void RunInterleavedPlasma(Machine& pc) {
  pc.SetDisplayMode(DisplayMode::k256Colours);
  FourRampPalette(pc);
  const SineTable wave({.divisor = 175, .amplitude = 127});
  for (Int16 frame = 1; !pc.PollKey(); ++frame) DrawFields(pc.video(), wave, frame);
}
