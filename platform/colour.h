// Colours as the VGA's DAC holds them, and the palette that a mode starts with.
#pragma once

#include <array>

// Intensities 0..63.
struct Colour {
  int red = 0;
  int green = 0;
  int blue = 0;

  bool operator==(const Colour&) const = default;
  Colour operator*(int factor) const { return {red * factor, green * factor, blue * factor}; }
};

inline constexpr int kFullIntensity = 63;

constexpr Colour Grey(int intensity) { return {intensity, intensity, intensity}; }

inline constexpr Colour kBlack = Grey(0);
inline constexpr Colour kWhite = Grey(kFullIntensity);

inline constexpr int kPaletteSize = 256;
using Palette = std::array<Colour, kPaletteSize>;

// Sixteen text colours, sixteen greys, nine wheels of 24 hues, and black.
Palette DefaultPalette();

// Black, cyan, magenta and white.
Palette FourColourPalette();
