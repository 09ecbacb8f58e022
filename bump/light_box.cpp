/*
 * Lights a moving window of the relief with tables made for a fixed box. Move applies the velocity
 * and Steer changes it, so a key shows in the position only at the next Move. Draw maps each
 * screen pixel back into the box for its light and angle, but takes the heights from the screen
 * position.
 */
#include "bump/light_box.h"

#include <algorithm>

#include "platform/number_text.h"

namespace {

// Stays one pixel inside the height map, since Brightness also reads neighbours: column 159 needs
// column 160.
constexpr Area kLitGround = {1, 1, 159, 99};
constexpr Area kInsideRim = {kBox.left + 1, kBox.top + 1, kBox.right - 1, kBox.bottom - 1};
constexpr int kBrightest = 63;

// For the start of each octant, the neighbour that lies toward the lamp.
using OctantNeighbours = std::array<Point, kOctants>;
constexpr OctantNeighbours kTowardLamp = {
    {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};

// Ground that rises toward the lamp faces away from it and is darker; ground that falls is lighter.
int Brightness(const HeightMap& heights, Point ground, const Spotlight& spot, Point in_box) {
  // The remainder turns octant 8 into 0. It comes up as the successor of octant 7, and at an angle
  // of 360.
  const auto rise_toward = [&](int octant) {
    const Point step = kTowardLamp[octant % kOctants];
    return heights(ground.x + step.x, ground.y + step.y) - heights(ground.x, ground.y);
  };
  const int angle = spot.angles(in_box.x, in_box.y);
  const int octant = angle / kOctantDegrees;
  const OctantWeight weight = spot.weights[angle];
  // At 100 degrees the octant is 2 and the weights are 35 and 11; rises of 3 and 1 give 116, which
  // darkens the pixel by 9.
  const int rise = weight.falling * rise_toward(octant) + weight.rising * rise_toward(octant + 1);
  return std::clamp(spot.light(in_box.x, in_box.y) - rise / 12, 0, kBrightest);
}

}  // namespace

void LightBox::Move() {
  left_ += kx_;
  top_ += ky_;
  if (left_ <= -40 || left_ >= 120) kx_ = -kx_;
  if (top_ <= -33 || top_ >= 77) ky_ = -ky_;
}

void LightBox::Steer(char key) {
  if (key == 'I') --ky_;
  if (key == 'J') --kx_;
  if (key == 'K') ++ky_;
  if (key == 'L') ++kx_;
}

void LightBox::PrintVelocity(TextConsole& console) const {
  console.MoveCursor(10, 25);
  console.PrintLine("kx=" + NumberText(kx_) + "  ky=" + NumberText(ky_));
}

void LightBox::Draw(VideoMemory& video, const HeightMap& heights, const Spotlight& spot) const {
  const Point shift = {left_ - kBox.left, top_ - kBox.top};
  video.Paint(kBox.MovedBy(shift.x, shift.y).ClippedTo(kLitGround), [&](int x, int y) {
    const Point in_box = {x - shift.x, y - shift.y};
    return kInsideRim.Contains(in_box.x, in_box.y) ? Brightness(heights, {x, y}, spot, in_box) : 0;
  });
}
