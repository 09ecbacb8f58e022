// What the monitor shows in one refresh, scan line by scan line. It fills a 4:3 screen, whatever
// its size. It is a view into the VGA and holds only until the machine runs on.
#pragma once

#include <algorithm>
#include <span>

#include "platform/colour.h"
#include "platform/video_memory.h"

// A palette and the scan line from which it holds.
struct PaletteBand {
  int first_line;
  Palette palette;
};

struct ScreenImage {
  int width;
  int scan_lines;
  int lines_per_row;
  std::span<const Pixel> pixels;
  std::span<const PaletteBand> bands;  // From the top down; the first begins at line 0.

  std::span<const Pixel> PixelsAt(int line) const {
    return pixels.subspan(line / lines_per_row * width, width);
  }

  const Palette& PaletteAt(int line) const {
    return (std::ranges::upper_bound(bands, line, {}, &PaletteBand::first_line) - 1)->palette;
  }
};
