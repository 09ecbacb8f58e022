/*
 * Toggles a sprite between two picture files. The size is the state, and its initial 0 makes the
 * first switch load the ball.
 */
#include "figures/sprite.h"

void LoadSprite(Machine& pc, const std::string& file_name, SpriteImage& image) {
  constexpr int kHeaderBytes = 2;
  BinaryFile file = pc.disk().Open(file_name);
  const int width = file.ReadNextByte();
  const int height = file.ReadNextByte();
  // Rows are stepped by the file's own width: at width 20, pixel (1, 2) is byte 23.
  image.Fill(image.area().ClippedTo({1, 1, width, height}),
             [&](int x, int y) { return file.ReadByteAt(kHeaderBytes + (y - 1) * width + x); });
}

void Sprite::Switch(Machine& pc) {
  const bool to_star = size_ == kBallSize;
  size_ = to_star ? kStarSize : kBallSize;
  LoadSprite(pc, to_star ? "star.spr" : "ball.spr", image_);
}
