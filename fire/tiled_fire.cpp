#include "fire/tiled_fire.h"

#include <array>

#include "fire/heat.h"
#include "shared/frame_rate.h"

namespace {

constexpr Cooling kCooling = {.largest_sum = 1024, .total_weight = 4, .most_cooling = 4.3f};
constexpr int kRateColour = 43;

// Room for seed rows, and for the neighbours of the last burning row.
constexpr int kRowsBelowFire = 4;

// Random heat, from which a different stretch feeds the fire every frame.
using SeedTable = std::array<Int16, 641>;

SeedTable MakeSeedTable(RandomGenerator& random) {
  SeedTable seeds;
  for (Int16& seed : seeds) seed = RandomHeat(random);
  return seeds;
}

void FirePass(FlameBuffer& heat, const FireShape& shape, const DecayTable& decay) {
  heat.Fill({1, 0, shape.width, shape.rows - 1}, [&](int x, int y) {
    return decay[heat(x, y + 1) + heat(x - 1, y + 2) + heat(x, y + 2) + heat(x + 1, y + 2)];
  });
}

void SeedRows(FlameBuffer& heat, const FireShape& shape, const SeedTable& seeds,
              RandomGenerator& random) {
  const int start = random.Below(shape.seed_choices) + 1;
  // Two draws go unused, but every later flame depends on their being made.
  random.Next();
  random.Next();

  // Column 0 is the last cell of the row above.
  for (int x = 0; x <= shape.width; ++x) {
    for (int y = shape.first_seed_row; y <= shape.last_seed_row; ++y) heat(x, y) = seeds[start + x];
  }
}

void DrawCopies(VideoMemory& video, const FlameBuffer& heat, const FireShape& shape) {
  const Area first_copy = {1, shape.top_line, shape.width, shape.top_line + shape.rows - 1};
  for (int copy = 0; copy < shape.copies; ++copy) {
    const int shift = copy * shape.width;
    video.Paint(first_copy.MovedBy(shift, 0),
                [&](int x, int y) { return heat(x - shift, y - shape.top_line); });
  }
}

}  // namespace

void BurnUntilKey(Machine& pc, const FireShape& shape, const std::function<void()>& after_frame) {
  const SeedTable seeds = MakeSeedTable(pc.random());
  const DecayTable decay(pc.random(), kCooling);
  FirePalette(pc);
  FlameBuffer heat({1, 0, shape.width, shape.rows + kRowsBelowFire - 1});

  FrameCounter frames(pc);
  while (!pc.PollKey()) {
    frames.Next();
    FirePass(heat, shape, decay);
    DrawCopies(pc.video(), heat, shape);
    SeedRows(heat, shape, seeds, pc.random());
    after_frame();
  }

  pc.console().ClearScreen();
  pc.console().SetColour(kRateColour);
  ReportFrameRate(pc, RateForm::kReal, frames);
}
