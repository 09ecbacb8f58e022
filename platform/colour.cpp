/*
 * Computes the starting palettes. The large one is filled in order through a single running
 * iterator, so the order of the loops fixes the entry numbers.
 */
#include "platform/colour.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kBrown = 6;
constexpr int kGreys[] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};

constexpr int kHues = 24;
using WheelLevels = std::array<int, 5>;
constexpr WheelLevels kWheels[] = {
    {0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},  // Bright.
    {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},  // Dim.
    {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16},  // Dark.
};

// Bits 4, 2 and 1 switch on red, green and blue, and bit 8 lifts all three: 12 gives {63, 21, 21}.
// Brown has its green halved, or it would be a dark yellow.
Colour TextColour(int index) {
  if (index == kBrown) return {42, 21, 0};
  const auto channel = [&](int bit) { return (index & bit ? 42 : 0) + (index & 8 ? 21 : 0); };
  return {channel(4), channel(2), channel(1)};
}

// A channel is at its top level within four steps of its own hue and at the bottom from eight on.
Colour WheelColour(const WheelLevels& levels, int hue) {
  const auto channel = [&](int own_hue) {
    // The shorter way round the wheel counts. In the first wheel, hue 6 is 2 steps from red and 6
    // from blue, which gives {63, 0, 31}.
    const int steps = std::abs(hue - own_hue);
    return levels[std::clamp(8 - std::min(steps, kHues - steps), 0, 4)];
  };
  return {channel(8), channel(16), channel(0)};
}

}  // namespace

Palette DefaultPalette() {
  Palette palette;
  auto entry = palette.begin();
  for (int index = 0; index < 16; ++index) *entry++ = TextColour(index);
  for (const int grey : kGreys) *entry++ = Grey(grey);
  for (const WheelLevels& levels : kWheels) {
    for (int hue = 0; hue < kHues; ++hue) *entry++ = WheelColour(levels, hue);
  }
  // The loops fill 16 + 16 + 9 * 24 = 248 entries; the last 8 keep their default black.
  return palette;
}

Palette FourColourPalette() { return {kBlack, {21, 63, 63}, {63, 21, 63}, kWhite}; }
