// A FontFile is a picture of one bit a pixel. The bits run on from row to row, each byte giving its
// highest first. The header is either (anything but 0, width, height) or, for wider pictures,
// (0, unused, width - 255, height).
#pragma once

#include <string>

#include "platform/machine.h"

// Clears the screen and draws the picture on it from (1, 1), in colours 15 and 0.
void LoadFont(Machine& pc, const std::string& file_name);
