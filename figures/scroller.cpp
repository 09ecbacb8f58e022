#include "figures/scroller.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "figures/font_file.h"

namespace {

constexpr int kGlyphs = 43;
constexpr int kGlyphSize = 5;
constexpr int kLastColumn = 315;

struct Line {
  std::string_view text;  // The blank at each end wipes up after it.
  int start_column;
  int speed;  // Columns per frame.
  int top_row;
  int colour_offset;
};

// In this font `a` is a full stop, ` a comma, _ an apostrophe, [ a question mark and ]^ a smiley.
using ScrollerLines = std::array<Line, 6>;
constexpr ScrollerLines kLines = {{
    {" THIS IS MUCH SLOWERa IT_S THE FIRST TIME I USE SO MUCH THE ", -294, 3, 121, 17},
    {" OPTIMIZE LOGIC` LIKE USING INTEGERS` PRECALCULATING SINUS ", 309, -3, 129, 17},
    {" OBSERVING WHICH COMMAND IS FASTER IN BIG LOOPS` EaTaCa ", -281, 3, 137, 17},
    {" NICE TINY SCROLLERS` DON_T YOU THINK[ ]^ ", 350, -3, 145, 33},
    {" I HOPE YOU LIKED ALSO THE TRANSMITIONS ", -245, 3, 153, 33},
    {" PRESS SPACE FOR SMALLER BUT FASTER OBJECTS` Q TO QUIT ", 320, -3, 169, 0},
}};

// Toward either edge of the screen the text steps down through darker entries.
int EdgeFade(int x) { return std::max({15 - x, x - 304, 0}); }

void DrawCharacter(VideoMemory& video, const GlyphTable& glyphs, char character, Point corner,
                   int colour_offset) {
  const Area cell = {corner.x, corner.y, corner.x + kGlyphSize - 1, corner.y + kGlyphSize - 1};
  if (cell.right < 1) return;

  const int glyph_left = 1 + (character - 'A') * kGlyphSize;
  video.Paint(cell.ClippedTo({0, cell.top, kLastColumn, cell.bottom}), [&](int x, int y) {
    const int ink = character == ' ' ? 0 : glyphs(glyph_left + x - cell.left, 1 + y - cell.top);
    return ink == 0 ? 0 : ink + colour_offset - EdgeFade(x);
  });
}

}  // namespace

GlyphTable LoadGlyphTable(Machine& pc) {
  LoadFont(pc, "tinyfont.fnt");
  GlyphTable glyphs({1, 1, kGlyphs * kGlyphSize, kGlyphSize},
                    [&](int x, int y) { return pc.ReadPixel(x, y); });
  pc.console().ClearScreen();
  return glyphs;
}

void DrawScroller(VideoMemory& video, const GlyphTable& glyphs, int line_number, int frame) {
  const Line& line = kLines[line_number];
  Point corner = {line.start_column + line.speed * frame, line.top_row};
  for (const char character : line.text) {
    DrawCharacter(video, glyphs, character, corner, line.colour_offset);
    corner.x += kGlyphSize;
  }
}
