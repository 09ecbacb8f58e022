// Where the balls of a figure are: strung along a closed curve, read from two tables of one wave
// each. Reading a table in bigger steps raises the frequency; adding the frame number moves it.
#pragma once

#include <vector>

#include "platform/arithmetic.h"
#include "platform/geometry.h"

inline constexpr int kBalls = 63;

struct Curve {
  int x_frequency;  // 1..4
  int y_frequency;
};

// Five periods of 314 entries, from entry 1.
using XWaveTable = std::vector<Int16>;
using YWaveTable = std::vector<Int16>;

class CurveTables {
 public:
  CurveTables();

  // The top left corner of a ball, 0..62, in a frame, 1..200. It lies within (1, 1)..(140, 81).
  Point Place(Curve curve, int ball, int frame) const {
    const int along = 1 + 5 * ball;
    return {71 + x_wave_[along * curve.x_frequency + frame],
            41 + y_wave_[along * curve.y_frequency + frame]};
  }

 private:
  XWaveTable x_wave_ = {0};
  YWaveTable y_wave_ = {0};
};
