// A PaletteFile is 768 bytes: red, green and blue (0..63) for each of the 256 entries.
#pragma once

#include <string>

#include "platform/colour.h"
#include "platform/machine.h"

Palette ReadPaletteFile(Machine& pc, const std::string& file_name);

// Call it after the mode is set, which brings back the default palette.
void LoadPalette(Machine& pc, const std::string& file_name);
