#include "bump/spotlight.h"

#include "platform/drawing.h"

namespace {

constexpr int kSpotRadius = 39;

// A hair more than pi / 180, which decides the angle of the pixels on the diagonals.
constexpr double kRadiansPerDegree = 0.017453294f;

// Each disc is painted over the last, a little smaller and a little brighter.
void DrawSpot(Machine& pc) {
  for (int radius = kSpotRadius; radius >= 0; --radius) {
    const int colour = RoundToEven(127 - 3.25 * radius);
    DrawEllipse(pc, kBoxCentre, radius, colour);
    FloodFill(pc, kBoxCentre, colour, /*border=*/colour);
  }
}

void PrintHelp(TextConsole& console) {
  console.MoveCursor(10, 1);
  console.PrintLine("Please wait.");
  console.PrintLine("Use the keys I,J,K,L and Q to quit");
}

// An arctangent by trial: go through the quadrant until the tangent passes the slope.
int AngleOf(Machine& pc, int right, int up) {
  if (right == 0) return up > 0 ? 90 : up < 0 ? 270 : 0;

  const int quadrant_start = up >= 0 ? (right > 0 ? 0 : 90) : (right < 0 ? 180 : 270);
  const float slope = static_cast<float>(up) / right;
  int degrees = quadrant_start + 1;
  while (degrees < quadrant_start + 90 && pc.Tangent(degrees * kRadiansPerDegree) <= slope) {
    ++degrees;
  }
  return degrees + 1;
}

OctantWeights MakeOctantWeights() {
  OctantWeights weights;
  for (int angle = 0; angle <= 360; ++angle) {
    const int into_octant = angle % kOctantDegrees;
    weights[angle] = {.falling = kOctantDegrees - into_octant, .rising = 1 + into_octant};
  }
  weights[360].rising = 0;  // The full circle is lit from one neighbour alone.
  return weights;
}

}  // namespace

Spotlight MakeSpotlight(Machine& pc) {
  pc.console().ClearScreen();
  DrawSpot(pc);
  PrintHelp(pc.console());
  return {.light = LightMap(kBox, [&](int x, int y) { return pc.ReadPixel(x, y) - 63; }),
          .angles = MakeAngleMap(pc),
          .weights = MakeOctantWeights()};
}

AngleMap MakeAngleMap(Machine& pc) {
  return {kBox, [&](int x, int y) { return AngleOf(pc, x - kBoxCentre.x, kBoxCentre.y - y); }};
}
