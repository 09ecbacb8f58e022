// What RIPPLERS and WOBBLERS share: a window in which every pixel shows the picture not where it
// lies, but a few pixels off.
#pragma once

#include "platform/machine.h"
#include "shared/palette_file.h"
#include "shared/picture.h"
#include "shared/sine_table.h"

inline constexpr Wave kWobbleWave = {.divisor = 17, .amplitude = 7};

inline Picture LoadWobblePicture(Machine& pc) {
  LoadPalette(pc, "distort.pal");
  return LoadPicture(pc, "distort.spr");
}

// offset_at(x, y) gives the Point by which that pixel of the screen looks aside.
template <typename Formula>
void DrawWobble(VideoMemory& video, const Picture& picture, Formula offset_at) {
  constexpr Area kWindow = {70, 40, 250, 140};
  constexpr Point kPictureOrigin = {80, 50};
  const Area shown = {1, 1, picture.width() - 1, picture.height() - 1};

  video.Paint(kWindow, [&](int x, int y) {
    const Point offset = offset_at(x, y);
    const int column = x + offset.x - kPictureOrigin.x;
    const int row = y + offset.y - kPictureOrigin.y;
    return shown.Contains(column, row) ? picture(column, row) : 0;
  });
}
