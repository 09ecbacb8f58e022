// Shapes made of plotted pixels.
#pragma once

#include "platform/geometry.h"
#include "platform/machine.h"

// An outline that looks like a circle on the tall pixels of the 256-colour mode: `radius` is the
// horizontal one, and the vertical one is 213/256 of it.
void DrawEllipse(Machine& pc, Point centre, int radius, int colour);

// Paints all that can be reached from `start`, sideways or up and down, without crossing `border`.
void FloodFill(Machine& pc, Point start, int colour, int border);
