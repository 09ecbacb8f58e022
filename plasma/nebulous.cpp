// NEBULOUS: a plasma that folds in on itself. The result of one sine lookup goes into the index of
// the next, level upon level, and a checkerboard sign weaves two such fields together.

#include "plasma/plasma_colours.h"
#include "shared/checkerboard.h"
#include "shared/frame_rate.h"
#include "shared/retrace.h"
#include "shared/sine_table.h"

namespace {

constexpr int kRateColour = 67;

void DrawNebula(VideoMemory& video, const SineTable& wave, Int16 frame) {
  PaintCheckered(video, kWholeScreen, frame, [&](int x, int y, int sign) {
    const int swell = wave[x] + wave[y] + frame;
    const int fold = wave[swell - sign * y + x] - sign * x;
    return sign * (wave[sign * x - frame] + wave[wave[y] - sign * wave[x - fold + frame]]);
  });
}

}  // namespace

void RunFeedbackPlasma(Machine& pc) {
  pc.SetDisplayMode(DisplayMode::k256Colours);
  FourRampPalette(pc);
  const SineTable wave({.divisor = 45, .amplitude = 64, .offset = 64});

  FrameCounter frames(pc);
  while (!pc.PollKey()) {
    WaitRetrace(pc, RetraceWait::kStartOnly);
    DrawNebula(pc.video(), wave, frames.Next());
  }

  pc.console().SetColour(kRateColour);
  ReportFrameRate(pc, RateForm::kReal, frames);
}
