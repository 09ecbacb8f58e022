// LENSPIN: the rotating zoom at a quarter of the work. It looks up only 160x100 samples and shows
// each as a block. Turning and zooming have periods of their own, so the motion is slow to repeat.

#include <cmath>

#include "rotozoom/zoom_show.h"
#include "shared/zoom.h"

namespace {

Pose LensPose(Int16 frame) {
  return {.rotation = {frame / 45.0, 192},
          .zoom = RoundToEven(374 * std::sin(Wrap16(frame - 1) / 75.0) + 512)};
}

void DrawBlocks(VideoMemory& video, const TiledPicture& picture, Int16 frame) {
  const PosedPicture posed(picture, LensPose(frame));
  for (int y = 0; y < kSampleRows; ++y) {
    for (int x = 0; x < kSampleColumns; ++x) StoreSample(video, x, y, posed(x, y));
  }
}

}  // namespace

void RunFastRotozoom(Machine& pc) { ShowHalfHeightZoom(pc, DrawBlocks); }
