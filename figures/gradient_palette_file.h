// A GradientPaletteFile is two lists, each after a byte that gives its length:
//   single colours for entries 1, 2, ...   unused, green, blue, red
//   ranges that fade from end to end       first entry, last entry, then blue, green, red of each
#pragma once

#include <string>

#include "platform/machine.h"

// Later settings replace earlier ones. Entries that the file does not name stay as they are.
void LoadGradientPalette(Machine& pc, const std::string& file_name);
