// GOOWARPS' colours. Its window shows the whole cycle at once and its background only a quarter, so
// the cycle goes from dark to light twice: every stretch has shading of its own.

#include "assets/artwork.h"

Bytes PlasmaPalette() {
  std::vector<Rgb> colours;
  for (int entry = 0; entry < 256; ++entry) {
    colours.push_back(
        Gradient({0x0A0A3C, 0x143C96, 0x1496C8, 0x78E6D2, 0xE6FAD2, 0x50B48C, 0x145064, 0x28145A,
                  0x821E78, 0xE63C5A, 0xFF9632, 0xFFE696, 0xD2785A, 0x5A2864, 0x0A0A3C},
                 entry / 256.0));
  }
  return PaletteFile(colours);
}
