// How the plasmas turn a sum of waves into a colour.
#pragma once

#include "platform/machine.h"
#include "shared/lookup_table.h"

// Black, orange, green, violet and black again, so that a sum may run round and round the palette
// without a seam.
void FourRampPalette(Machine& pc);

// Folds a sum into the palette with period 255: 1..255 above zero, 0..254 below.
struct ColourWrapTable : LookupTable {
  ColourWrapTable();
};
