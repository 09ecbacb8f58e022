// Where the ball figures play. A frame is put together off the screen, so that it can be wiped and
// shifted as a whole, and then shown twice, side by side, in the upper half of the screen.
#pragma once

#include "figures/curve.h"
#include "figures/sprite.h"
#include "platform/colour.h"
#include "platform/machine.h"
#include "shared/grid.h"

inline constexpr int kFigureFrames = 100;

// The palette is sixteen groups of sixteen shades: group 1 is entries 1..16, and so on.
inline constexpr int kShades = 16;
inline constexpr int kRainbow = 0;  // In place of a group: each ball takes the next one.

constexpr int EntryBefore(int colour_group) { return kShades * (colour_group - 1); }

struct Figure {
  Curve curve;
  int colour_group;
};

using BallBuffer = Grid;
inline constexpr Area kBufferArea = {0, 0, 160, 100};

// The colours as they were loaded, to fade from and come back to.
using PaletteSnapshot = Palette;

struct Stage {
  // Puts a frame of the figure into the buffer, later balls over earlier ones.
  void PlaceBalls(const Figure& figure, int frame);

  // Shows the buffer, moved right and down by `shift`, and empties it. What the move uncovers at
  // the top or the sides keeps its old pixels.
  void Present(Point shift = {});

  Machine& pc;
  PaletteSnapshot palette;
  Sprite sprite;
  CurveTables curves = {};
  BallBuffer buffer{kBufferArea};
  int dimming = 0;  // Taken off every shade; one that falls below 1 is not drawn.
  Figure previous_figure = {};
  bool first_cycle = true;
};
