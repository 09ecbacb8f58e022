// GOOWARPS: a plasma in a window with rippling edges, over a slowly drifting background. The plasma
// is drawn into a buffer first. Each pixel of the screen then looks into the buffer at a place that
// its row pushes sideways and its column up or down; where it misses, it shows the background.

#include "platform/machine.h"
#include "shared/grid.h"
#include "shared/palette_file.h"
#include "shared/retrace.h"
#include "shared/sine_table.h"

namespace {

using PlasmaBuffer = Grid;

constexpr Area kWindow = {1, 1, 160, 100};

void BuildPlasma(PlasmaBuffer& plasma, const SineTable& wave, Point drift, Int16 frame) {
  plasma.Fill(kWindow, [&](int x, int y) {
    const int swirl = wave[x - drift.y] - wave[x - y] + wave[y] + frame;
    return wave[x + swirl + drift.x] + wave[x - frame] + frame;
  });
}

Point PlaceInBuffer(const SineTable& wave, int x, int y, Int16 frame) {
  return {x - 80 + wave[2 * frame + y] / 10, y - 50 + wave[3 * frame + x] / 10};
}

int Background(const SineTable& wave, int x, int y, Int16 frame) {
  const int ripple = wave[wave[x + y] + y] + wave[y] + frame;
  return Wrap16((x + y) / 4 * y / 51 - wave[ripple] + ripple) / 10;
}

void DrawWarped(VideoMemory& video, const PlasmaBuffer& plasma, const SineTable& wave,
                Int16 frame) {
  video.Paint(kWholeScreen, [&](int x, int y) -> int {
    const Point place = PlaceInBuffer(wave, x, y, frame);
    if (kWindow.Contains(place.x, place.y)) return plasma(place.x, place.y);
    return Background(wave, x, y, frame);
  });
}

}  // namespace

void RunWarpedPlasma(Machine& pc) {
  pc.SetDisplayMode(DisplayMode::k256Colours);
  const SineTable wave({.divisor = 15, .amplitude = 63});
  LoadPalette(pc, "plasmnew.pal");

  PlasmaBuffer plasma(kWindow);
  Point drift;
  for (Int16 frame = 1; !pc.PollKey(); ++frame) {
    BuildPlasma(plasma, wave, drift, frame);
    DrawWarped(pc.video(), plasma, wave, frame);
    // The warp at the screen's far corner stirs the next plasma.
    drift = PlaceInBuffer(wave, kScreenWidth, kScreenHeight, frame);
    WaitRetrace(pc, RetraceWait::kStartOnly);
  }
}
