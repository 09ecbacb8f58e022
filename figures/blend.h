#pragma once

#include "platform/arithmetic.h"
#include "platform/colour.h"

// The colour `step` of `steps` along the way from one colour to another. Step 0 is always `from`.
inline Colour Blend(Colour from, Colour to, int step, int steps) {
  if (step == 0) return from;
  const auto blend = [&](int start, int end) {
    return RoundToEven(start + static_cast<double>(step * (end - start)) / steps);
  };
  return {blend(from.red, to.red), blend(from.green, to.green), blend(from.blue, to.blue)};
}
