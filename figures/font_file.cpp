/*
 * Unpacks a one-bit picture into a sheet in memory, then clears the screen and plots the sheet
 * there. The whole file is read before the screen is touched.
 */
#include "figures/font_file.h"

#include "shared/picture.h"

namespace {

using FontSheet = Picture;

constexpr int kLitColour = 15;

FontSheet ReadFontSheet(Machine& pc, const std::string& file_name) {
  BinaryFile file = pc.disk().Open(file_name);
  // A first byte of 0 marks the wide header, where a stored 45 means a width of 300.
  const bool wide = file.ReadNextByte() == 0;
  const int width = wide ? file.ReadByteAt(3) + 255 : file.ReadNextByte();
  const int height = file.ReadNextByte();

  FontSheet sheet(width, height, file_name);
  int byte = 0;
  int bits_left = 0;
  sheet.Fill(sheet.pixels(), [&](int, int) {
    if (bits_left == 0) {
      byte = file.ReadNextByte();
      bits_left = 8;
    }
    // The count drops before the shift, so a new byte gives bit 7 first. Leftover bits carry over
    // into the next row.
    return (byte >> --bits_left & 1) ? kLitColour : 0;
  });
  return sheet;
}

}  // namespace

void LoadFont(Machine& pc, const std::string& file_name) {
  const FontSheet sheet = ReadFontSheet(pc, file_name);
  pc.console().ClearScreen();
  for (int y = 1; y <= sheet.height(); ++y) {
    for (int x = 1; x <= sheet.width(); ++x) pc.PlotPixel(x, y, sheet(x, y));
  }
}
