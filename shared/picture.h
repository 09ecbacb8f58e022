// A PictureFile is a byte for the width, a byte for the height, and a palette index for each pixel,
// row after row from the top.
#pragma once

#include <string>

#include "platform/machine.h"
#include "shared/grid.h"

// Pixels count from (1, 1). Column 0 and row 0 are there too, and stay 0.
class Picture : public Grid {
 public:
  // A blank one. Throws a RuntimeError that blames the file if the PC could not hold it.
  Picture(int width, int height, const std::string& file_name);

  int width() const { return area().right; }
  int height() const { return area().bottom; }
  Area pixels() const { return {1, 1, width(), height()}; }
};

Picture LoadPicture(Machine& pc, const std::string& file_name);
