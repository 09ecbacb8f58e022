/*
 * Keeps one constant row of facts for each display mode, which FactsOf finds by using the mode's
 * numeric value as the index.
 */
#include "platform/display_mode.h"

namespace {

// Serves the 200-row modes too, at two of its 400 lines per row.
constexpr BeamTiming k70Hz = {.visible_lines = 400, .retrace_line = 412, .total_lines = 449};
constexpr BeamTiming k60Hz = {.visible_lines = 480, .retrace_line = 490, .total_lines = 525};

// In the order of DisplayMode.
constexpr ModeFacts kModes[] = {
    {640, 400, k70Hz, DefaultPalette, &kFont8x16, 7},
    {320, 200, k70Hz, FourColourPalette, &kFont8x8, 3},
    {640, 480, k60Hz, DefaultPalette, &kFont8x16, 15},
    {320, 200, k70Hz, DefaultPalette, &kFont8x8, 15},
};

}  // namespace

const ModeFacts& FactsOf(DisplayMode mode) { return kModes[static_cast<int>(mode)]; }
