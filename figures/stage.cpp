#include "figures/stage.h"

void Stage::PlaceBalls(const Figure& figure, int frame) {
  for (int ball = 0; ball < kBalls; ++ball) {
    const int base = EntryBefore(figure.colour_group == kRainbow ? ball + 1 : figure.colour_group);
    sprite.Trace(curves.Place(figure.curve, ball, frame), [&](int x, int y, int shade) {
      if (shade > dimming) buffer(x, y) = base + shade - dimming;
    });
  }
}

void Stage::Present(Point shift) {
  constexpr Area kLeftCopy = {1, 0, 160, 99};
  constexpr int kRightCopyShift = 159;

  // The buffer's row 1 is the screen's row 0. Below the buffer there is black.
  const Area shown =
      kLeftCopy.ClippedTo({shift.x, shift.y, kBufferArea.right + shift.x, kLeftCopy.bottom});
  const auto colour_at = [&](int x, int y) {
    const int row = y + 1 - shift.y;
    return row < kBufferArea.bottom ? buffer(x - shift.x, row) : 0;
  };

  // The copies share a column, which the left one gets.
  pc.video().Paint(shown.MovedBy(kRightCopyShift, 0),
                   [&](int x, int y) { return colour_at(x - kRightCopyShift, y); });
  pc.video().Paint(shown, colour_at);
  buffer.Clear();
}
