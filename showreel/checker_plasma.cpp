// Two plasmas seen through each other. Three waves bend one another's indices, three levels deep,
// and a checkerboard sign turns every other pixel's formula inside out.

#include "plasma/plasma_colours.h"
#include "shared/checkerboard.h"
#include "shared/sine_table.h"
#include "showreel/effects.h"

namespace {

struct Tables {
  SineTable broad{{.divisor = 45, .amplitude = 77}};
  SineTable middle{{.divisor = 35, .amplitude = 63}};
  SineTable fine{{.divisor = 25, .amplitude = 32}};
  ColourWrapTable wrap;
};

void DrawPlasma(VideoMemory& video, const Tables& tables, Int16 frame) {
  PaintCheckered(video, kWholeScreen, frame + 1, [&](int x, int y, int sign) {
    const auto& [broad, middle, fine, wrap] = tables;
    const int swell = middle[2 * frame + y] + broad[x - frame] + frame;
    const int bend = fine[middle[sign * x] + sign * (swell - y) + frame] + sign * x;
    const int curl = fine[middle[sign * y + 2 * frame] - sign * broad[x - frame - bend]];
    return wrap[sign * (curl + middle[sign * x - frame]) - frame];
  });
}

}  // namespace

Int16 RunCheckerPlasma(Machine& pc) {
  FourRampPalette(pc);
  const Tables tables;
  Int16 frame = 0;
  while (!pc.PollKey()) DrawPlasma(pc.video(), tables, ++frame);
  return frame;
}
