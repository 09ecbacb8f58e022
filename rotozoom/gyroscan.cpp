// GYROSCAN: a tiled picture turns and zooms. This is the plain form of the trick: every pixel of
// the screen is turned, divided by the zoom and looked up in the picture (see shared/zoom.h).
// The other three programs in this folder each find a way to do less.

#include "rotozoom/zoom_show.h"
#include "shared/zoom.h"

namespace {

void DrawEveryPixel(VideoMemory& video, const TiledPicture& picture, Int16 frame) {
  video.Paint(kWholeScreen, PosedPicture(picture, ZoomLaw(frame)));
}

}  // namespace

void RunRotozoom(Machine& pc) { ShowZoom(pc, DrawEveryPixel); }
