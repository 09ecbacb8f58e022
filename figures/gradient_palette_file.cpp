#include "figures/gradient_palette_file.h"

#include "figures/blend.h"
#include "platform/palette_ports.h"

namespace {

Colour ReadSingleColour(BinaryFile& file) {
  file.ReadNextByte();
  Colour colour;
  colour.green = file.ReadNextByte();
  colour.blue = file.ReadNextByte();
  colour.red = file.ReadNextByte();
  return colour;
}

Colour ReadRangeEnd(BinaryFile& file) {
  Colour colour;
  colour.blue = file.ReadNextByte();
  colour.green = file.ReadNextByte();
  colour.red = file.ReadNextByte();
  return colour;
}

void LoadRange(Machine& pc, BinaryFile& file) {
  const int first = file.ReadNextByte();
  const int last = file.ReadNextByte();
  const Colour from = ReadRangeEnd(file);
  const Colour to = ReadRangeEnd(file);
  WritePalette(pc, first, last, [&](int i) { return Blend(from, to, i - first, last - first); });
}

}  // namespace

void LoadGradientPalette(Machine& pc, const std::string& file_name) {
  BinaryFile file = pc.disk().Open(file_name);
  const int single_colours = file.ReadNextByte();
  WritePalette(pc, 1, single_colours, [&](int) { return ReadSingleColour(file); });
  const int ranges = file.ReadNextByte();
  for (int range = 0; range < ranges; ++range) LoadRange(pc, file);
}
