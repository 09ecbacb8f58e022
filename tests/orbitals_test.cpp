/*
 * Tests the two figures of ORBITALS in whole runs, and the loaders of fonts, sprites and gradient
 * palettes on small files made by hand. The runs send keys at chosen looks and judge the
 * transcript, the number of passes or a checksum of the picture. The loader tests write bytes into
 * the current folder, load them by name and read the result back from the screen, the sprite or
 * the palette.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "figures/font_file.h"
#include "figures/gradient_palette_file.h"
#include "figures/sprite.h"
#include "platform/palette_ports.h"
#include "tests/support/effects.h"
#include "tests/support/test_data.h"

namespace {

using namespace std::chrono_literals;

TEST(DotFigure, IsWholeInEveryPictureAndObeysItsKeys) {
  ScriptedPc pc;
  pc.keys_at_look[20] = "aAaqQxwWWs";
  pc.on_refresh = [&](const ScreenImage& image) {
    // The ten keys arrive at look 20 and may change the figure, so the dots are counted only
    // before that.
    if (pc.looks == 0 || pc.looks >= 20) return;
    // Text lies over the circle's lower part, so count the dots in its upper half.
    const int dots = std::ranges::count(image.pixels.subspan(640 * 100, 640 * 140), 15);
    EXPECT_NEAR(dots, 32, 1);
  };
  std::string screen;
  RunEffect(pc, FindEffect("ORBITALS_dots"), [&](int pass) {
    // Each pass overwrites the text, so what is checked is the screen at pass 40, twenty passes
    // after the keys.
    screen = pc.machine.console().Transcript();
    return pass < 40;
  });
  EXPECT_TRUE(screen.starts_with('\n' + std::string(31, ' ') + "a= 2        b= 3\n")) << screen;
  EXPECT_EQ(std::ranges::count(screen, '\n'), 26);
}

TEST(DotFigure, EndsByItselfAfter39945Passes) {
  ScriptedPc pc;
  int passes = 0;
  RunEffect(pc, FindEffect("ORBITALS_dots"), [&](int) {
    // The end shows as a screen that is no longer 640 wide, and that look is not counted.
    const bool still_dots = pc.machine.video().screen().width() == 640;
    passes += still_dots;
    return still_dots;
  });
  EXPECT_EQ(passes, 39'945);
}

TEST(BallCycle, SpaceSwitchesToStarsAndBack) {
  const auto picture_after = [](const std::string& keys) {
    ScriptedPc pc;
    WriteTestData(pc);
    // The way in takes one look, so these keys arrive at frame 9. Two spaces must cancel out and
    // the x must do nothing, which leaves the picture of a run without keys.
    pc.keys_at_look[10] = keys;
    std::uint32_t sum = 0;
    RunEffect(pc, FindEffect("ORBITALS_balls"), [&](int frame) {
      sum = ScreenChecksum(pc.machine.video().pixels(), /*rows=*/100);
      return frame < 50;
    });
    return sum;
  };
  EXPECT_EQ(picture_after(" "), 0x8ad3d3d6);
  EXPECT_EQ(picture_after(" x "), picture_after(""));
}

TEST(BallCycle, PrintsItsRateAfterEachCycle) {
  // Frames 601 and 1201 are the first looks after one and two cycles of 600 frames. The transcript
  // then holds a single rate, the newest. A clock that stands still must give a rate of 0.
  const struct {
    bool clock_runs;
    int frame;
    const char* rate;
  } cases[] = {{true, 601, " 77\n"}, {true, 1201, " 41\n"}, {false, 601, " 0\n"}};
  for (const auto& test : cases) {
    ScriptedPc pc;
    // A cycle takes 600 / 70 = 8.6 seconds, so the running clock passes midnight within the first
    // one.
    pc.start_of_clock = 24h - 3s;
    pc.clock_runs = test.clock_runs;
    std::string screen;
    RunEffect(pc, FindEffect("ORBITALS_balls"), [&](int frame) {
      screen = pc.machine.console().Transcript();
      return frame < test.frame;
    });
    EXPECT_EQ(screen, std::string(22, '\n') + "    " + test.rate);
  }
}

TEST(LoadFont, ReadsTheNarrowAndTheWideForm) {
  ScriptedPc host;
  Machine& pc = host.machine;
  pc.SetDisplayMode(DisplayMode::k256Colours);
  const auto lit_offsets = [&](const Bytes& file) {
    host.current_folder.Write("f", file);
    LoadFont(pc, "f");
    std::vector<int> offsets;
    for (int offset = 0; offset < 64000; ++offset) {
      if (pc.video().pixels()[offset] == 15) offsets.push_back(offset);
    }
    return offsets;
  };
  // 0xB7 is 10110111 in binary. Its first six bits make two rows of 1, 0, 1, drawn from column 1
  // of row 1, and the last two bits are left over.
  EXPECT_EQ(lit_offsets({7, 3, 2, 0xB7}), (std::vector{321, 323, 641, 643}));

  Bytes wide = {0, 9, 2, 1};
  // The 32 zero bytes are 256 dark pixels, so the first lit one stands in column 257. The row ends
  // there, and the other seven bits are not drawn.
  wide.resize(4 + 32);
  wide.push_back(0xFF);
  EXPECT_EQ(lit_offsets(wide), std::vector{320 + 257});
}

TEST(LoadSprite, TakesTheTopLeftOfALargeOneAndKeepsWhatASmallOneLeaves) {
  ScriptedPc pc;
  pc.current_folder.Write("large", PictureBytes(20, 255, [](int x, int y) { return x + 10 * y; }));
  pc.current_folder.Write("small", {1, 1, 99});
  SpriteImage image({1, 1, 16, 16});
  LoadSprite(pc.machine, "large", image);
  LoadSprite(pc.machine, "small", image);
  EXPECT_EQ(image(1, 1), 99);
  // 21 is 1 + 10 * 2. If the four surplus columns of the first row were not skipped, 17 + 10 = 27
  // would stand here.
  EXPECT_EQ(image(1, 2), 21);
  EXPECT_EQ(image(16, 16), 176);
}

TEST(LoadGradientPalette, TakesFullListsAndRangesOfAnyLength) {
  Palette expected = DefaultPalette();
  Bytes file = {255};
  for (int entry = 1; entry <= 255; ++entry) {
    // The entries go by their place in the list, not by the leading 9, and hold green, blue and
    // red in that order.
    file.insert(file.end(), {9, 1, 2, 3});
    expected[entry] = {3, 1, 2};
  }
  file.push_back(255);
  // A range from 5 down to 4 is empty and must change nothing. These 253 and the two below make up
  // the count of 255.
  for (int range = 0; range < 253; ++range) file.insert(file.end(), {5, 4, 9, 9, 9, 9, 9, 9});
  file.insert(file.end(), {10, 12, 1, 0, 0, 4, 0, 63});
  file.insert(file.end(), {20, 20, 4, 5, 6, 7, 8, 9});
  // Ranges store blue, green, red for each end. Halfway, red is 31.5 and blue 2.5, which round to
  // the even 32 and 2. A range of one entry takes its first colour.
  expected[10] = {0, 0, 1};
  expected[11] = {32, 0, 2};
  expected[12] = {63, 0, 4};
  expected[20] = {6, 5, 4};

  ScriptedPc pc;
  pc.current_folder.Write("g", file);
  LoadGradientPalette(pc.machine, "g");
  EXPECT_EQ(ReadPalette(pc.machine), expected);
}

}  // namespace
