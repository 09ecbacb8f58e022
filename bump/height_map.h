// EMBOSSER's relief: random noise, blurred into hills. The screen is the workbench, so the user
// sees it being made.
#pragma once

#include "platform/machine.h"
#include "shared/grid.h"

// Heights 0..63 over columns 0..160 and rows 0..100. Column 0 and row 0 are flat.
using HeightMap = Grid;

HeightMap MakeHeightMap(Machine& pc, int smoothing_passes);
