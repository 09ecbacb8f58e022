// The console's two fonts, which cover printable ASCII.
#pragma once

#include <span>
#include <string_view>

constexpr bool IsPrintable(char character) { return character >= ' ' && character <= '~'; }

struct Font {
  static constexpr int kWidth = 8;
  static constexpr int kGlyphsPerStrip = 10;

  int height;

  // Pixel art, '#' for ink: strips of `height` lines that hold ten glyphs each, a blank between.
  std::span<const std::string_view> art;

  bool IsInk(char character, int x, int y) const {
    const int glyph = (IsPrintable(character) ? character : '?') - ' ';
    const std::string_view line = art[glyph / kGlyphsPerStrip * height + y];
    return line[glyph % kGlyphsPerStrip * (kWidth + 1) + x] == '#';
  }
};

extern const Font kFont8x8;
extern const Font kFont8x16;
