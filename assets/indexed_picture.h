// From a painting to the pack's PictureFile and PaletteFile.
#pragma once

#include <vector>

#include "assets/bytes.h"
#include "assets/paint.h"

struct Canvas {
  int width;
  int height;
  int first_colour;  // The palette entries that it may use. See-through pixels are 0.
  int last_colour;
};

struct IndexedPicture {
  Bytes picture_file;
  Bytes palette_file;
};

// The painting's origin is the middle of the canvas.
IndexedPicture Render(const Canvas& canvas, Paint (*painting)(Vec point));

// To the DAC's 0..63.
int SixBits(double intensity);

// Entries beyond those given are black.
Bytes PaletteFile(std::vector<Rgb> colours);
