// RIPPLERS: a picture ripples as if under water. A travelling wave shifts each column sideways and
// each row up or down, so the picture is squeezed and stretched while its lines stay straight.

#include "displacement/wobble.h"
#include "shared/frame_rate.h"

void RunPictureWobble(Machine& pc) {
  pc.SetDisplayMode(DisplayMode::k256Colours);
  const SineTable wave(kWobbleWave);
  const Picture picture = LoadWobblePicture(pc);

  FrameCounter frames(pc);
  while (!pc.PollKey()) {
    const Int16 frame = frames.Next();
    pc.video().Paint(kWobbleWindow, [&](int x, int y) {
      return ColourUnder(picture, x + wave[x + frame], y + wave[y + frame]);
    });
  }

  pc.SetDisplayMode(DisplayMode::k4Colours);
  ReportFrameRate(pc, RateForm::kReal, frames);
}
