// The thing that the figures are strung from: a ball, or a small star.
#pragma once

#include <string>

#include "platform/machine.h"
#include "shared/grid.h"

// Shades 1..16 from dark to bright, from (1, 1) to (16, 16); 0 is see-through.
using SpriteImage = Grid;

// Reads the top left 16x16 of a PictureFile. What a smaller one does not cover stays as it was.
void LoadSprite(Machine& pc, const std::string& file_name, SpriteImage& image);

class Sprite {
 public:
  // The ball.
  explicit Sprite(Machine& pc) { Switch(pc); }

  // From ball to star or back, reading the file anew.
  void Switch(Machine& pc);

  // Calls visit(x, y, shade) for each solid pixel of the sprite, its top left at `corner`.
  template <typename Visitor>
  void Trace(Point corner, Visitor visit) const {
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) {
        if (const int shade = image_(x + 1, y + 1)) visit(corner.x + x, corner.y + y, shade);
      }
    }
  }

 private:
  static constexpr int kBallSize = 16;
  static constexpr int kStarSize = 5;

  SpriteImage image_{{1, 1, kBallSize, kBallSize}};
  int size_ = 0;
};
