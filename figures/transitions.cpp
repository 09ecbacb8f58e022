#include "figures/transitions.h"

#include <algorithm>
#include <cmath>

#include "figures/blend.h"
#include "platform/palette_ports.h"

namespace {

constexpr int kFadeSteps = 30;
constexpr int kRestingHeight = -1;  // Where the drop leaves the picture.

// `level` runs from 0, black, to kFadeSteps, the colours as loaded.
void LightFirstGroup(Stage& stage, int level) {
  WritePalette(stage.pc, 1, kShades,
               [&](int i) { return Blend(kBlack, stage.palette[i], level, kFadeSteps); });
}

void Erase(BallBuffer& buffer, const Area& area) {
  buffer.Fill(area.ClippedTo(kBufferArea), [](int, int) { return 0; });
}

// Gravity grows with time, so the bounces die out. The speed's single precision decides in which
// frames they come.
int DropHeight(int frame) {
  int height = -100;
  float speed = 0;
  for (int time = 1; time <= frame; ++time) {
    speed += time * double{0.05f};
    height = RoundToEven(height + double{speed});
    if (height >= 0) {
      height = kRestingHeight;
      speed = -speed;
    }
  }
  return height;
}

// The old balls go on along their curve and darken, and show wherever they are still the brighter.
void MeltPrevious(Stage& stage, const Figure& figure, int frame) {
  const Figure& previous = stage.previous_figure;
  for (int ball = 0; ball < kBalls; ++ball) {
    const Point corner = stage.curves.Place(previous.curve, ball, kFigureFrames + frame);
    stage.sprite.Trace(corner, [&](int x, int y, int shade) {
      Int16& cell = stage.buffer(x, y);
      if (cell == 0 || cell - EntryBefore(figure.colour_group) < shade - frame) {
        cell = EntryBefore(previous.colour_group) + shade - frame;
      }
    });
  }
}

// Odd rows go from the top down and even rows from the bottom up.
void CombOut(BallBuffer& buffer, int teeth) {
  for (int tooth = 0; tooth < teeth; ++tooth) {
    for (const int row : {1 + 2 * tooth, kBufferArea.bottom - 2 * tooth}) {
      Erase(buffer, {0, row, kBufferArea.right, row});
    }
  }
}

}  // namespace

void FadeInAndOut(Stage& stage, const Figure& figure, int frame) {
  const int frames_left = kFigureFrames - frame;
  if (frame < kFadeSteps) LightFirstGroup(stage, frame);
  if (frames_left < kFadeSteps) LightFirstGroup(stage, frames_left);
  stage.PlaceBalls(figure, frame);
  stage.Present();
}

void DropAndBounce(Stage& stage, const Figure& figure, int frame) {
  stage.PlaceBalls(figure, frame);
  stage.Present({0, DropHeight(frame)});
}

void GrowThrough(Stage& stage, const Figure& figure, int frame) {
  // A dimmed ball has lost its dark rim, so it looks smaller. The last step of dimming stays on.
  stage.dimming = std::max(kShades - frame, 1);
  stage.PlaceBalls(figure, frame);
  if (frame <= kShades) MeltPrevious(stage, figure, frame);
  CombOut(stage.buffer, frame - kFigureFrames / 2);
  stage.Present({0, kRestingHeight});
}

void RiseThrough(Stage& stage, const Figure& figure, int frame) {
  // The fade left the first group black; only the first cycle lights it again.
  if (frame == 1 && stage.first_cycle) LightFirstGroup(stage, kFadeSteps);
  stage.PlaceBalls(figure, frame);
  stage.Present({0, 100 - 2 * frame});
}

void SlideThrough(Stage& stage, const Figure& figure, int frame) {
  stage.PlaceBalls(figure, frame);
  stage.Present({160 - 5 * frame, 0});
}

void SinkUnderWaves(Stage& stage, const Figure& figure, int frame) {
  stage.PlaceBalls(figure, frame);
  const int level = kFigureFrames - frame;
  for (int x = 1; x <= kBufferArea.right; ++x) {
    const int surface = level + RoundToEven(5 * std::sin(x / 7.0 + level));
    Erase(stage.buffer, {x, surface, x, kBufferArea.bottom});
  }
  stage.Present();
}
