// Palette entries, written and read the only way there is: through the DAC's ports.
#pragma once

#include "platform/colour.h"
#include "platform/machine.h"

// The index must go first, then the components in the order red, green, blue. Each port access
// moves the machine's time on, so a refresh can fall between two entries or even within one.
inline void WritePaletteEntry(Machine& pc, int index, Colour colour) {
  pc.WritePort(Port::kDacWriteIndex, index);
  pc.WritePort(Port::kDacData, colour.red);
  pc.WritePort(Port::kDacData, colour.green);
  pc.WritePort(Port::kDacData, colour.blue);
}

// Sets the entries first..last to colour_of(index).
template <typename Formula>
void WritePalette(Machine& pc, int first, int last, Formula colour_of) {
  // `last` is included, and a `first` above it writes nothing. The formula is called just before
  // its entry is written.
  for (int index = first; index <= last; ++index) WritePaletteEntry(pc, index, colour_of(index));
}

template <typename Formula>
void WritePalette(Machine& pc, Formula colour_of) {
  WritePalette(pc, 0, kPaletteSize - 1, colour_of);
}

// Separate statements keep the three reads in the DAC's order.
inline Palette ReadPalette(Machine& pc) {
  Palette palette;
  for (int index = 0; index < kPaletteSize; ++index) {
    pc.WritePort(Port::kDacReadIndex, index);
    palette[index].red = pc.ReadPort(Port::kDacData);
    palette[index].green = pc.ReadPort(Port::kDacData);
    palette[index].blue = pc.ReadPort(Port::kDacData);
  }
  return palette;
}
