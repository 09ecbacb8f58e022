// WOBBLERS: two copies of a picture wave through each other. The row decides the sideways shift and
// the column the vertical one, which bends the picture like a flag; on every other pixel the waves
// run the opposite way.

#include "displacement/wobble.h"
#include "shared/checkerboard.h"
#include "shared/retrace.h"

void RunPictureCheckerWobble(Machine& pc) {
  pc.SetDisplayMode(DisplayMode::k256Colours);
  const SineTable sine(kWobbleWave);
  const CosineTable cosine(kWobbleWave);
  const Picture picture = LoadWobblePicture(pc);

  for (Int16 frame = 1; !pc.PollKey(); ++frame) {
    PaintCheckered(pc.video(), kWobbleWindow, frame, [&](int x, int y, int sign) {
      return ColourUnder(picture, x + sine[sign * y + frame], y + cosine[sign * x + frame]);
    });
    WaitRetrace(pc, RetraceWait::kStartOnly);
  }
}
