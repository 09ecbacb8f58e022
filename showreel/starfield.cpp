// A flight through a tube of stars. Perspective is one division: a star's place on the screen is
// its place in space over its depth. The screen is never cleared; each star is drawn, left for the
// monitor to show, and drawn again in black.

#include <cmath>
#include <vector>

#include "platform/palette_ports.h"
#include "shared/retrace.h"
#include "showreel/effects.h"

namespace {

constexpr int kMostStars = 1501;
constexpr int kNewStarsPerFrame = 5;
constexpr int kTubeRadius = 30;
constexpr int kFarthest = 200;
constexpr int kSpeed = 2;
constexpr int kProjection = 256;

struct Star {
  int x;
  int y;
  int depth;
};

using StarTable = std::vector<Star>;

// Stars brighten through these greys, then flash through the default palette's hues beyond them.
void StarGreyPalette(Machine& pc) { WritePalette(pc, 0, 63, Grey); }

Star NewStar(RandomGenerator& random) {
  const double angle = static_cast<float>(100 * random.Next());
  return {RoundToEven(kTubeRadius * std::sin(angle)), RoundToEven(kTubeRadius * std::cos(angle)),
          kFarthest};
}

void Fly(StarTable& stars, RandomGenerator& random) {
  for (int born = 0; born < kNewStarsPerFrame && stars.size() < kMostStars; ++born) {
    stars.push_back(NewStar(random));
  }
  for (Star& star : stars) {
    star.depth -= kSpeed;
    if (star.depth <= 0) star = NewStar(random);
  }
}

void PlotStar(VideoMemory& video, const Star& star, int colour) {
  const int x = kScreenWidth / 2 + star.x * kProjection / star.depth;
  const int y = kScreenHeight / 2 + star.y * kProjection / star.depth;
  if (kWholeScreen.Contains(x, y)) video.Store(x, y, colour);
}

}  // namespace

void RunStarfield(Machine& pc) {
  StarGreyPalette(pc);
  StarTable stars;
  while (!pc.PollKey()) {
    Fly(stars, pc.random());
    for (const Star& star : stars) PlotStar(pc.video(), star, (kFarthest - star.depth) / 2);
    WaitRetrace(pc, RetraceWait::kFull);
    for (const Star& star : stars) PlotStar(pc.video(), star, 0);
  }
}
