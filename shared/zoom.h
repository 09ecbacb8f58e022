// The rotating zoom. It works backwards: each point of the screen is turned and scaled to find
// the point of the picture that it shows, so the screen is covered without holes at any zoom.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/arithmetic.h"
#include "shared/tiled_picture.h"

// The cosine and sine of an angle, made whole numbers by a common factor.
struct Rotation {
  Rotation(double angle, int factor)
      : cosine(RoundToEven(factor * std::cos(angle))),
        sine(RoundToEven(factor * std::sin(angle))) {}

  int cosine;
  int sine;
};

// A distance from the pivot, times the cosine and times the sine. A turned coordinate is a term of
// the column plus or minus a term of the row.
struct Terms {
  int cosine;
  int sine;
};

// Turned coordinates are divided by `zoom`, so a pixel of the picture covers zoom / factor pixels.
struct Pose {
  Rotation rotation;
  int zoom;
};

// One turn in 188 frames, in which the picture shrinks from 4.5 times its size to half, and back.
inline Pose ZoomLaw(Int16 frame) {
  const double angle = frame / 30.0;
  return {.rotation = {angle, 128}, .zoom = RoundToEven(256 * std::cos(angle) + 320)};
}

// The tile's column or row for every turned coordinate, at one zoom. A whole run of coordinates has
// the same quotient, so filling this each frame costs far less than dividing at each pixel.
class ZoomTable {
 public:
  // Coordinate 0 gives the tile's column or row `middle`.
  ZoomTable(const WrapTable& wrap, int middle, int zoom);

  int operator[](int coordinate) const { return entries_[static_cast<std::uint16_t>(coordinate)]; }

 private:
  std::array<std::uint8_t, 1 << 16> entries_;
};

// A tiled picture as the screen sees it in one pose.
class PosedPicture {
 public:
  PosedPicture(const TiledPicture& picture, const Pose& pose);

  int operator()(int x, int y) const {
    const Terms& column = terms_[x];
    const Terms& row = terms_[y];
    return tile_(columns_[column.cosine - row.sine], rows_[column.sine + row.cosine]);
  }

 private:
  const Picture& tile_;
  std::array<Terms, kScreenWidth> terms_;  // Of column n, and of row n just as well.
  ZoomTable columns_;
  ZoomTable rows_;
};
