/*
 * Builds the pictures, palettes and font that the effects load, from formulas, and writes them
 * into the current folder under the names the programs use.
 */
#include "tests/support/test_data.h"

// The file is the width, the height and then the pixels row by row, each cut to its low byte: the
// last one of the 61 by 47 pattern is 3905, stored as 65.
Bytes PictureBytes(int width, int height, const std::function<int(int x, int y)>& pixel_at) {
  Bytes bytes;
  bytes.push_back(width);
  bytes.push_back(height);
  for (int y = 1; y <= height; ++y) {
    for (int x = 1; x <= width; ++x) bytes.push_back(pixel_at(x, y));
  }
  return bytes;
}

Bytes PatternBytes(int width, int height) {
  return PictureBytes(width, height, [](int x, int y) { return 7 * x + 13 * y + x * y; });
}

void WriteTestData(ScriptedPc& pc) {
  const TemporaryFolder& folder = pc.current_folder;
  folder.Write("rarav.spr", PatternBytes(61, 47));
  folder.Write("rarav0.spr", PatternBytes(61, 47));
  folder.Write("distort.spr", PatternBytes(150, 90));
  folder.Write("ball.spr", PictureBytes(16, 16, [](int x, int y) { return (x * y + x) % 17; }));
  folder.Write("star.spr", PictureBytes(5, 5, [](int x, int y) { return (x + 2 * y) % 7; }));

  Bytes palette;
  for (int i = 0; i < kPaletteSize; ++i) {
    // Each value stays within 0 to 63. Entry 100 is 36, 25, 60.
    for (const int intensity : {i % 64, i / 4, 7 * i % 64}) palette.push_back(intensity);
  }
  for (const char* name : {"rarav.pal", "rarav0.pal", "distort.pal", "plasmnew.pal"}) {
    folder.Write(name, palette);
  }

  Bytes font = {1, 215, 5};
  // 215 * 5 pixels are 1075 bits, which need 135 bytes.
  for (int k = 0; k < 135; ++k) font.push_back(37 * k + 11);
  folder.Write("tinyfont.fnt", font);
  folder.Write("balls.pal",
               {1, 5, 20, 30, 40, 2, 0, 16, 0, 0, 0, 63, 40, 20, 17, 255, 5, 60, 10, 61, 3, 50});
}
