// A line of text for each figure, which slides in below the balls and stays. The font is not
// decoded into a table of its own: it is drawn on the screen and read back.
#pragma once

#include "platform/machine.h"
#include "shared/grid.h"

// 43 glyphs of 5x5 side by side, for the characters from 'A' on, as they stand on the screen.
using GlyphTable = Grid;

// Leaves the screen cleared.
GlyphTable LoadGlyphTable(Machine& pc);

// Draws line 0..5 as it stands in frame 1..100 of its figure.
void DrawScroller(VideoMemory& video, const GlyphTable& glyphs, int line_number, int frame);
