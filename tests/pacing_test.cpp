// The machine's speed, and what the monitor shows of a running effect.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/palette_ports.h"
#include "tests/support/effects.h"
#include "tests/support/test_data.h"

namespace {

using namespace std::chrono_literals;

using Pacing = testing::TestWithParam<Effect>;

// Checksums of the picture at each frame's end go into one set, and those of what the monitor
// shows into the other. A picture caught half drawn would be in the second set but not in the
// first.
TEST_P(Pacing, HoldsItsRateAndShowsOnlyWholeFrames) {
  const Effect& effect = GetParam();
  constexpr int kFirst = 5;
  // 600 frames are a whole cycle of the balls, after which they print their rate.
  const int frames = effect.name == "ORBITALS_balls" ? 600 : 200;

  ScriptedPc pc;
  WriteTestData(pc);
  std::set<std::uint32_t> drawn;
  std::set<std::uint32_t> shown;
  MachineTime start;
  int refreshes_before = 0;
  RunEffect(pc, effect, [&](int frame) {
    // Collected from the first frame on, since a refresh after the start may still show an earlier
    // frame.
    drawn.insert(ScreenChecksum(pc.machine.video().pixels()));
    if (frame == kFirst) {
      start = pc.time;
      refreshes_before = pc.refreshes;
      pc.on_refresh = [&](const ScreenImage& image) { shown.insert(ScreenChecksum(image.pixels)); };
    }
    return frame < kFirst + frames;
  });

  // The time is that of the last refresh, so it can be off by one, 1/70 of a second. Over 200
  // frames at 100 a second that makes 200 / 1.986 = 100.7, which the tolerance of 0.8 still lets
  // through.
  EXPECT_NEAR(frames / ((pc.time - start) / 1.0s), effect.frames_per_second, 0.8);
  // The slower effects keep step with the monitor, so each frame must take exactly one refresh.
  if (effect.frames_per_second < 100) {
    EXPECT_EQ(pc.refreshes - refreshes_before, frames);
  }
  // These two erase each frame before the next key test; their pictures are checked elsewhere.
  if (effect.name != "SHOWREEL_1" && effect.name != "ORBITALS_dots") {
    // includes() needs both ranges in order, which a std::set gives.
    EXPECT_TRUE(std::ranges::includes(drawn, shown));
  }
  EXPECT_FALSE(pc.speaker_opened);
}

INSTANTIATE_TEST_SUITE_P(, Pacing, testing::ValuesIn(AllEffects()),
                         [](const auto& info) { return info.param.name; });

// Entry 0 turns white while the beam is in the lower half, so the lines above it keep the old
// black. A store after that must give them the new colour, even though it writes the 0 that is
// already there. A read must not.
TEST(Monitor, OnlyAStoreBringsANewColourToTheLinesAboveTheBeam) {
  const struct {
    const char* name;
    void (*draw)(Machine&);
    Colour at_top;
  } cases[] = {
      {"nothing", [](Machine&) {}, kBlack},
      {"a read", [](Machine& pc) { pc.ReadPixel(0, 0); }, kBlack},
      {"a store", [](Machine& pc) { pc.video().Store(0, 0, 0); }, kWhite},
      {"a plot", [](Machine& pc) { pc.PlotPixel(0, 0, 0); }, kWhite},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ScriptedPc pc;
    pc.machine.PollKey();
    pc.machine.PollKey();  // The beam is now more than half way down.
    WritePaletteEntry(pc.machine, 0, kWhite);
    test.draw(pc.machine);
    pc.on_refresh = [&](const ScreenImage& image) {
      EXPECT_EQ(image.PaletteAt(0)[0], test.at_top);
      EXPECT_EQ(image.PaletteAt(image.scan_lines - 1)[0], kWhite);
    };
    pc.machine.PollKey();
    // The one refresh proves that the checks above ran, and that the two polls before the palette
    // change had not finished a picture.
    EXPECT_EQ(pc.refreshes, 1);
  }
}

// The scan lines on which something other than the background has a colour that no longer holds.
int CountStaleLines(const ScreenImage& image) {
  // The bands run from the top down, so the last one holds the newest palette and the lines from
  // its start on cannot be stale. Colours are compared, not entries: a line counts if one of its
  // pixels has changed colour, and a change to an unused entry does not matter.
  const Palette& newest = image.bands.back().palette;
  int lines = 0;
  for (int line = 0; line < image.bands.back().first_line && line < image.scan_lines; ++line) {
    const Palette& shown = image.PaletteAt(line);
    lines += std::ranges::any_of(image.PixelsAt(line), [&](Pixel pixel) {
      return pixel != 0 && shown[pixel] != newest[pixel];
    });
  }
  return lines;
}

TEST(Monitor, NoEffectOfShowreelIsShownInTheColoursOfTheOneBefore) {
  // Where the beam is at a change depends on how long the effects have run.
  for (int looks_per_effect = 5; looks_per_effect < 15; ++looks_per_effect) {
    SCOPED_TRACE(looks_per_effect);
    ScriptedPc pc;
    WriteTestData(pc);
    pc.on_look = [&](int look) {
      // With five looks to an effect, the spaces fall on looks 5, 10, 15 and so on, and look 7 is
      // reported as effect 7 / 5 + 1 = 2.
      if (look % looks_per_effect == 0) pc.Type(" ");
    };
    pc.on_refresh = [&](const ScreenImage& image) {
      EXPECT_EQ(CountStaleLines(image), 0) << "in effect " << pc.looks / looks_per_effect + 1;
    };
    EXPECT_EQ(pc.Run("SHOWREEL"), 0);
  }
}

TEST(Monitor, OrbitalsBallsFadeInFromTheirFirstPicture) {
  constexpr int kDotFrames = 10;
  ScriptedPc pc;
  WriteTestData(pc);
  // The space at look 10 starts the balls and the q at look 14 ends them, which leaves four
  // pictures to judge.
  pc.keys_at_look = {{kDotFrames, " "}, {kDotFrames + 4, "q"}};
  std::vector<int> brightest_channels;
  pc.on_refresh = [&](const ScreenImage& image) {
    if (pc.looks < kDotFrames) return;
    int brightest = 0;
    for (int line = 0; line < image.scan_lines / 2; ++line) {
      for (const Pixel pixel : image.PixelsAt(line)) {
        // The palette is that of the line, so a change in mid-picture counts as the monitor shows
        // it.
        const Colour colour = image.PaletteAt(line)[pixel];
        brightest = std::max({brightest, colour.red, colour.green, colour.blue});
      }
    }
    brightest_channels.push_back(brightest);
  };
  pc.Run("ORBITALS");
  // The fade adds 2 in each picture. A first picture in the colours of the dots would break the
  // row at its start.
  EXPECT_EQ(brightest_channels, (std::vector{2, 4, 6, 8}));
}

TEST(Monitor, InfernosRedBarStandsSteadyAtTheTop) {
  ScriptedPc pc;
  std::set<int> heights;
  pc.on_refresh = [&](const ScreenImage& image) {
    // The first four refreshes belong to the start and are not judged.
    if (pc.refreshes < 5) return;
    int height = 0;
    while (height < image.scan_lines && image.PaletteAt(height)[0] == Colour{63, 0, 0}) ++height;
    heights.insert(height);
    EXPECT_EQ(image.PaletteAt(image.scan_lines - 1)[0], kBlack);
  };
  RunEffect(pc, FindEffect("INFERNO"), [](int frame) { return frame < 100; });

  // A single height means that the bar ended on the same line in each picture, so it does not
  // flicker.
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
      // The distance from the first pixel, divided by the width, is the row that the last scan
      // line shows: 99 when four lines share a row, 199 when two do.
      const Pixel* last_line = image.PixelsAt(image.scan_lines - 1).data();
      lowest_row_shown = (last_line - image.pixels.data()) / image.width;
    };
    RunEffect(pc, FindEffect(name), [](int frame) { return frame < 5; });
    EXPECT_EQ(lowest_row_shown, 99);

    // RunEffect leaves a callback that refers to its own locals, which are gone by now, so it must
    // be replaced before the machine looks for keys again.
    pc.on_look = [](int) {};
    pc.machine.SetDisplayMode(DisplayMode::k4Colours);
    pc.machine.WaitForKey(1s);
    EXPECT_EQ(lowest_row_shown, 199);
  }
}

}  // namespace
