/*
 * Reads both lists of a palette file into memory, then sets the single colours and after them the
 * ranges. The order of the reads is the file format: each one moves the file on.
 */
#include "figures/gradient_palette_file.h"

#include <vector>

#include "figures/blend.h"
#include "platform/palette_ports.h"

namespace {

struct Range {
  int first;
  int last;
  Colour from;
  Colour to;
};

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

Range ReadRange(BinaryFile& file) {
  // Braces evaluate their items from left to right, which keeps these reads in file order; a call
  // with parentheses would not promise that.
  return {file.ReadNextByte(), file.ReadNextByte(), ReadRangeEnd(file), ReadRangeEnd(file)};
}

}  // namespace

void LoadGradientPalette(Machine& pc, const std::string& file_name) {
  BinaryFile file = pc.disk().Open(file_name);
  std::vector<Colour> single_colours(file.ReadNextByte());
  for (Colour& colour : single_colours) colour = ReadSingleColour(file);
  std::vector<Range> ranges(file.ReadNextByte());
  for (Range& range : ranges) range = ReadRange(file);

  WritePalette(pc, 1, single_colours.size(), [&](int i) { return single_colours[i - 1]; });
  for (const Range& range : ranges) {
    WritePalette(pc, range.first, range.last, [&](int i) {
      // In a range 10..14 whose red goes from 0 to 40, entry 11 gets 10. A range of one entry is
      // step 0 of 0, which Blend answers before it divides.
      return Blend(range.from, range.to, i - range.first, range.last - range.first);
    });
  }
}
