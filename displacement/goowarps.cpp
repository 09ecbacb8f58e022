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

// The wave at a tenth of its height.
struct WarpTable : LookupTable {
  explicit WarpTable(const SineTable& wave) : LookupTable([&](int i) { return wave[i] / 10; }) {}
};

Point PlaceInBuffer(const WarpTable& warp, int x, int y, Int16 frame) {
  return {x - 80 + warp[2 * frame + y], y - 50 + warp[3 * frame + x]};
}

// Ripples on a slope. The two fields never change; only the frame number moves through them.
class Background {
 public:
  explicit Background(const SineTable& wave)
      : wave_(wave),
        slope_(kWholeScreen, [](int x, int y) { return (x + y) / 4 * y / 51; }),
        ripples_(kWholeScreen, [&](int x, int y) { return wave[wave[x + y] + y] + wave[y]; }) {}

  int operator()(int x, int y, Int16 frame) const {
    const int ripple = ripples_(x, y) + frame;
    return Wrap16(slope_(x, y) + ripple - wave_[ripple]) / 10;
  }

 private:
  const SineTable& wave_;
  Grid slope_;
  Grid ripples_;
};

void DrawWarped(VideoMemory& video, const PlasmaBuffer& plasma, const Background& background,
                const WarpTable& warp, Int16 frame) {
  video.Paint(kWholeScreen, [&](int x, int y) {
    const Point place = PlaceInBuffer(warp, x, y, frame);
    return kWindow.Contains(place.x, place.y) ? plasma(place.x, place.y) : background(x, y, frame);
  });
}

}  // namespace

void RunWarpedPlasma(Machine& pc) {
  pc.SetDisplayMode(DisplayMode::k256Colours);
  const SineTable wave({.divisor = 15, .amplitude = 63});
  const WarpTable warp(wave);
  const Background background(wave);
  LoadPalette(pc, "plasmnew.pal");

  PlasmaBuffer plasma(kWindow);
  Point drift;
  for (Int16 frame = 1; !pc.PollKey(); ++frame) {
    BuildPlasma(plasma, wave, drift, frame);
    DrawWarped(pc.video(), plasma, background, warp, frame);
    // The warp at the screen's far corner stirs the next plasma.
    drift = PlaceInBuffer(warp, kScreenWidth, kScreenHeight, frame);
    WaitRetrace(pc, RetraceWait::kStartOnly);
  }
}
