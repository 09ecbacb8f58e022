/*
 * Reads a palette file whole into memory before any entry is written.
 */
#include "shared/palette_file.h"

#include "platform/palette_ports.h"

Palette ReadPaletteFile(Machine& pc, const std::string& file_name) {
  BinaryFile file = pc.disk().Open(file_name);
  Palette palette;
  for (Colour& colour : palette) {
    // Braces evaluate from left to right, so the bytes arrive as red, green, blue.
    colour = {file.ReadNextByte(), file.ReadNextByte(), file.ReadNextByte()};
  }
  return palette;
}

void LoadPalette(Machine& pc, const std::string& file_name) {
  const Palette palette = ReadPaletteFile(pc, file_name);
  WritePalette(pc, [&](int index) { return palette[index]; });
}
