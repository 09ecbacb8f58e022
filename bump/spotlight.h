// EMBOSSER's lamp, as tables over the box that it lights: how bright each pixel is on flat ground,
// and in which direction it lies from the centre.
#pragma once

#include <array>

#include "platform/machine.h"
#include "shared/grid.h"

inline constexpr Area kBox = {1, 1, 79, 65};
inline constexpr Point kBoxCentre = {40, 33};

inline constexpr int kOctants = 8;
inline constexpr int kOctantDegrees = 45;

// -63 outside the spot, rising to 64 at its centre.
using LightMap = Grid;

// Whole degrees 0..360, counter-clockwise from the right.
using AngleMap = Grid;

// A direction lies between two of a pixel's eight neighbours. This is, for each angle, how much
// the one before it and the one after it count.
struct OctantWeight {
  int falling;
  int rising;
};
using OctantWeights = std::array<OctantWeight, 361>;

struct Spotlight {
  LightMap light;
  AngleMap angles;
  OctantWeights weights;
};

// Clears the screen and draws the spot on it, to read it back.
Spotlight MakeSpotlight(Machine& pc);

AngleMap MakeAngleMap(Machine& pc);
