// The rotating zoom. It works backwards: each point of the screen is turned and scaled to find
// the point of the picture that it shows, so the screen is covered without holes at any zoom.
#pragma once

#include <cmath>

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

// A tiled picture as the screen sees it in one pose.
class PosedPicture {
 public:
  PosedPicture(const TiledPicture& picture, const Pose& pose)
      : picture_(picture), rotation_(pose.rotation), zoom_(pose.zoom) {}

  int operator()(int x, int y) const {
    const auto [cosine, sine] = rotation_;
    const int across = x + 1 - picture_.half_diagonal();
    const int down = y + 1 - picture_.half_diagonal();
    return picture_(Wrap16(cosine * across - sine * down) / zoom_,
                    Wrap16(sine * across + cosine * down) / zoom_);
  }

 private:
  const TiledPicture& picture_;
  Rotation rotation_;
  TruncatingDivisor zoom_;
};
