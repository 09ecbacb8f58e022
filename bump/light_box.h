// The window in which EMBOSSER's lamp lights the relief. It drifts, and bounces at the edges.
#pragma once

#include "bump/height_map.h"
#include "bump/spotlight.h"
#include "platform/machine.h"

class LightBox {
 public:
  void Move();

  // I, J, K and L push it up, left, down and right; any other key does nothing.
  void Steer(char key);

  void PrintVelocity(TextConsole& console) const;

  // Its black rim wipes up after it, as long as it moves by no more than a pixel.
  void Draw(VideoMemory& video, const HeightMap& heights, const Spotlight& spot) const;

 private:
  // Where its top left pixel is on the screen, and its velocity in pixels per frame.
  Int16 left_ = 80;
  Int16 top_ = 0;
  Int16 kx_ = 0;
  Int16 ky_ = 0;
};
