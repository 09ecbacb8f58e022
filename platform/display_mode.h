// The four display modes and what sets them apart.
#pragma once

#include "platform/colour.h"
#include "platform/font.h"

enum class DisplayMode {
  kText,        // 80x25 characters; the mode at start-up.
  k4Colours,    // 320x200.
  k16Colours,   // 640x480.
  k256Colours,  // 320x200, "mode 13h".
};

// In scan lines, counted from the top of the picture.
struct BeamTiming {
  int visible_lines;
  int retrace_line;
  int total_lines;
};

struct ModeFacts {
  int width;
  int height;
  BeamTiming beam;
  Palette (*palette)();
  const Font* font;
  int text_colour;
};

const ModeFacts& FactsOf(DisplayMode mode);
