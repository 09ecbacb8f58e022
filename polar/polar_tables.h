// Square roots are too dear for a pixel loop. So the distance and the direction of every pixel from
// the centre, (0, 0), are worked out once, and a round effect costs no more than a straight one.
#pragma once

#include "platform/machine.h"
#include "shared/grid.h"

using RadiusTable = Grid;
using DirXTable = Grid;
using DirYTable = Grid;

// The centre has no direction: all three are 0 there.
struct PolarTables {
  RadiusTable radius;
  DirXTable dir_x;
  DirYTable dir_y;
};

// Stores colour_at(x, y) for every point of the tables, with their centre at `centre`.
template <typename Formula>
void PaintAround(VideoMemory& video, Point centre, const PolarTables& tables, Formula colour_at) {
  video.Paint(tables.radius.area().MovedBy(centre.x, centre.y),
              [&](int x, int y) { return colour_at(x - centre.x, y - centre.y); });
}
