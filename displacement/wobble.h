// What RIPPLERS and WOBBLERS share: a window in which every pixel shows the picture not where it
// lies, but a few pixels off.
#pragma once

#include "platform/machine.h"
#include "shared/palette_file.h"
#include "shared/picture.h"
#include "shared/sine_table.h"

inline constexpr Area kWobbleWindow = {70, 40, 250, 140};
inline constexpr Wave kWobbleWave = {.divisor = 17, .amplitude = 7};

inline Picture LoadWobblePicture(Machine& pc) {
  LoadPalette(pc, "distort.pal");
  return LoadPicture(pc, "distort.spr");
}

// The picture's colour under a point of the screen, or black.
inline int ColourUnder(const Picture& picture, int x, int y) {
  const int column = x - 80;
  const int row = y - 50;
  const Area shown = {1, 1, picture.width() - 1, picture.height() - 1};
  return shown.Contains(column, row) ? picture(column, row) : 0;
}
