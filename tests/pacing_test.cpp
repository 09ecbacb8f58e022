// The machine's speed, and what the monitor shows of a running effect.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/support/effects.h"
#include "tests/support/test_data.h"

namespace {

using namespace std::chrono_literals;

using Pacing = testing::TestWithParam<Effect>;

TEST_P(Pacing, HoldsItsRateAndShowsOnlyWholeFrames) {
  const Effect& effect = GetParam();
  constexpr int kFirst = 5;
  const int frames = effect.name == "ORBITALS_balls" ? 600 : 200;

  ScriptedPc pc;
  WriteTestData(pc);
  std::set<std::uint32_t> drawn;
  std::set<std::uint32_t> shown;
  MachineTime start;
  int refreshes_before = 0;
  RunEffect(pc, effect, [&](int frame) {
    drawn.insert(ScreenChecksum(pc.machine.video().pixels()));
    if (frame == kFirst) {
      start = pc.time;
      refreshes_before = pc.refreshes;
      pc.on_refresh = [&](const ScreenImage& image) { shown.insert(ScreenChecksum(image.pixels)); };
    }
    return frame < kFirst + frames;
  });

  EXPECT_NEAR(frames / ((pc.time - start) / 1.0s), effect.frames_per_second, 0.8);
  if (effect.frames_per_second < 100) {
    EXPECT_EQ(pc.refreshes - refreshes_before, frames);
  }
  // These two erase each frame before the next key test; their pictures are checked elsewhere.
  if (effect.name != "SHOWREEL_1" && effect.name != "ORBITALS_dots") {
    EXPECT_TRUE(std::ranges::includes(drawn, shown));
  }
  EXPECT_FALSE(pc.speaker_opened);
}

INSTANTIATE_TEST_SUITE_P(, Pacing, testing::ValuesIn(AllEffects()),
                         [](const auto& info) { return info.param.name; });

TEST(Monitor, InfernosRedBarStandsSteadyAtTheTop) {
  ScriptedPc pc;
  std::set<int> heights;
  pc.on_refresh = [&](const ScreenImage& image) {
    if (pc.refreshes < 5) return;
    int height = 0;
    while (height < image.scan_lines && image.PaletteAt(height)[0] == Colour{63, 0, 0}) ++height;
    heights.insert(height);
    EXPECT_EQ(image.PaletteAt(image.scan_lines - 1)[0], kBlack);
  };
  RunEffect(pc, FindEffect("INFERNO"), [](int frame) { return frame < 100; });

  ASSERT_EQ(heights.size(), 1);
  EXPECT_GT(*heights.begin(), 40);
  EXPECT_LT(*heights.begin(), 240);
}

TEST(Monitor, FourScanRowsFillTheScreenUntilTheModeChanges) {
  for (const char* name : {"LENSPIN", "TWIRLS", "RINGTUBE", "BEACONER"}) {
    SCOPED_TRACE(name);
    ScriptedPc pc;
    WriteTestData(pc);
    int lowest_row_shown = 0;
    pc.on_refresh = [&](const ScreenImage& image) {
      const Pixel* last_line = image.PixelsAt(image.scan_lines - 1).data();
      lowest_row_shown = (last_line - image.pixels.data()) / image.width;
    };
    RunEffect(pc, FindEffect(name), [](int frame) { return frame < 5; });
    EXPECT_EQ(lowest_row_shown, 99);

    pc.on_look = [](int) {};
    pc.machine.SetDisplayMode(DisplayMode::k4Colours);
    pc.machine.WaitForKey(1s);
    EXPECT_EQ(lowest_row_shown, 199);
  }
}

}  // namespace
