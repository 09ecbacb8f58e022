/*
 * Makes the relief by painting it: noise below 128, then black holes, then the smoothing passes.
 * Each stage works on the pixels that the one before left, so nothing else may draw there in
 * between. Only the finished picture goes into the grid.
 */
#include "bump/height_map.h"

#include <algorithm>

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 100;
constexpr int kHoles = 16384;
constexpr int kHighest = 63;

template <typename Formula>
void PlotAllOver(Machine& pc, Formula colour_at) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) pc.PlotPixel(x, y, colour_at(x, y));
  }
}

void PunchHoles(Machine& pc) {
  for (int hole = 0; hole < kHoles; ++hole) {
    const int x = pc.random().Below(kWidth - 1);
    const int y = pc.random().Below(kHeight);
    pc.PlotPixel(x, y, 0);
  }
}

// Works in place: the left and upper neighbours are already smoothed in this pass, the right and
// lower ones not yet.
void Smooth(Machine& pc) {
  PlotAllOver(pc, [&](int x, int y) {
    const int beside = pc.ReadPixel(x - 1, y) + pc.ReadPixel(x + 1, y);
    const int above_and_below = pc.ReadPixel(x, y - 1) + pc.ReadPixel(x, y + 1);
    return (beside + above_and_below) / 4;
  });
}

}  // namespace

HeightMap MakeHeightMap(Machine& pc, int smoothing_passes) {
  PlotAllOver(pc, [&](int, int) { return pc.random().Below(128); });
  PunchHoles(pc);
  for (int pass = 0; pass < smoothing_passes; ++pass) Smooth(pc);

  HeightMap heights({0, 0, kWidth, kHeight});
  // Pixel (0, 0) becomes height (1, 1), and a pixel of 90 is cut to 63.
  heights.Fill({1, 1, kWidth, kHeight},
               [&](int x, int y) { return std::min(pc.ReadPixel(x - 1, y - 1), kHighest); });
  return heights;
}
