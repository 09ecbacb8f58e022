// TWIRLS: the rotating zoom, divided early. A turned coordinate is a term of the column plus a term
// of the row. Here each term is divided by the zoom on its own, and a sample only adds two of them.
// Rounding them apart is what gives the edges their fine teeth.

#include <array>
#include <cmath>

#include "rotozoom/zoom_show.h"
#include "shared/zoom.h"

namespace {

void DrawFromTerms(VideoMemory& video, const TiledPicture& picture, Int16 frame) {
  const double angle = frame / 45.0;
  const Rotation rotation(angle, 192);
  const float zoom = 256 * std::cos(angle) + 314;

  // Column n and row n lie equally far from the pivot, so one table serves both.
  std::array<Terms, kSampleColumns> terms;
  for (int n = 0; n < kSampleColumns; ++n) {
    const double distance = n + 1 - picture.half_diagonal();
    terms[n] = {RoundToEven(rotation.cosine * distance / zoom),
                RoundToEven(rotation.sine * distance / zoom)};
  }

  for (int y = 0; y < kSampleRows; ++y) {
    const Terms row = terms[y];
    for (int x = 0; x < kSampleColumns; ++x) {
      const Terms column = terms[x];
      StoreSample(video, x, y, picture(column.cosine - row.sine, column.sine + row.cosine));
    }
  }
}

}  // namespace

void RunSeparableRotozoom(Machine& pc) { ShowHalfHeightZoom(pc, DrawFromTerms); }
