// The screen of RINGTUBE and BEACONER: 320x100 tall pixels in shades of grey.
#pragma once

#include "platform/machine.h"
#include "polar/polar_tables.h"

inline constexpr Point kPolarCentre = {160, 50};

// Sets the mode, the row height and the palette, and gives the tables for the whole screen.
// Directions are 64 + 63 * x / radius, and the same with y.
PolarTables SetUpPolarScreen(Machine& pc);
