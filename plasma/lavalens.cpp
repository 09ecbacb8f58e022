// LAVALENS: a plasma that breathes in and out. It is only a column wave plus a row wave, but every
// frame the stretch of the sine table that the screen reads is rewritten with another wavelength.

#include <cmath>

#include "plasma/plasma_colours.h"
#include "shared/sine_table.h"

namespace {

constexpr Int16 kFirstFrame = -1999;

// The stretch covers the screen's columns, shifted either way by the amplitude outside it.
constexpr int kAmplitudeOutside = 64;

void Breathe(SineTable& wave, Int16 frame) {
  const float divisor = 25 * std::sin(frame / 128.0) + 30;
  const Wave stretch = {.divisor = divisor, .amplitude = 128};
  for (int i = -kAmplitudeOutside; i <= kScreenWidth + kAmplitudeOutside; ++i) {
    wave[i] = stretch.SineAt(i);
  }
}

void DrawLava(VideoMemory& video, const SineTable& wave, Int16 frame) {
  const Point sway = {wave[2 * frame], wave[3 * frame]};
  video.Paint(kWholeScreen,
              [&](int x, int y) { return wave[x + sway.x] + wave[y - sway.y] + frame; });
}

}  // namespace

void RunZoomPlasma(Machine& pc) {
  pc.SetDisplayMode(DisplayMode::k256Colours);
  SineTable wave({.divisor = 45, .amplitude = kAmplitudeOutside});
  FourRampPalette(pc);

  for (Int16 frame = kFirstFrame; !pc.PollKey(); ++frame) {
    Breathe(wave, frame);
    DrawLava(pc.video(), wave, frame);
  }
}
