/*
 * Supplies a cyclic palette and a table that wraps sums into its range.
 */
#include "plasma/plasma_colours.h"

#include "platform/palette_ports.h"

void FourRampPalette(Machine& pc) {
  // Neighbouring ramps meet on equal colours: entries 63 and 64 are both {63, 42, 0}.
  WritePalette(pc, [](int i) -> Colour {
    if (i < 64) return {i, RoundToEven(i / 1.5), 0};
    if (i < 128) return {127 - i, (i - 64) / 3 + 42, 0};
    if (i < 192) return {(i - 128) / 3, 191 - i, i - 128};
    return {(255 - i) / 3, 0, 255 - i};
  });
}

// 255 stays 255 and 256 becomes 1, but -1 becomes 254.
ColourWrapTable::ColourWrapTable()
    : LookupTable([](int sum) { return sum > 0 ? (sum - 1) % 255 + 1 : FloorMod(sum, 255); }) {}
