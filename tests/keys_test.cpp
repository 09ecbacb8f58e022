// What keys do to the programs, and how the programs end.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/palette_ports.h"
#include "tests/support/effects.h"
#include "tests/support/test_data.h"

namespace {

// An arrow has no character, so the first field is zero and the scan code tells the key.
constexpr Key kArrowUp = {0, 72};

// The key goes down at frame 300 and, if the program still looks for keys, again ten looks later.
// An effect without a report must end at once, so its last look is 300. One with a report must
// wait with the text on the screen until the second press at 310. The rate 101.3193 is 300 /
// 2.9609375: that time is 758/256, and a float near the clock's start of 43200 moves in steps of
// 1/256.
TEST(Endings, AKeyEndsTheEffectAndAnotherItsReport) {
  // The rates are 300 frames over a time that the clock has cut to its steps of 55 ms.
  constexpr char kNoReport[] = "";
  const struct {
    const char* effect;
    Key key;
    std::string report;
  } cases[] = {
      {"GYROSCAN", kArrowUp, " 100\n"},
      {"LENSPIN_vsync", {' '}, " 75\n"},
      {"TWIRLS", {' '}, " 100\n"},
      {"KALEIDOS", {' '}, " 100\n"},
      {"RIPPLERS", {' '}, " 101.3193\n"},
      {"NEBULOUS", {' '}, " 70.91413\n"},
      {"FLAMEBOX", {' '}, " 101.3193\n"},
      {"INFERNO", {' '}, " 70.91413\n"},
      {"EMBOSSER", {'q'}, std::string(9, '\n') + std::string(9, ' ') + " 100\n"},
      {"GOOWARPS", {' '}, kNoReport},
      {"WOBBLERS", {' '}, kNoReport},
      {"LAVALENS", {' '}, kNoReport},
      {"GELFLOWS", {' '}, kNoReport},
      {"QUARTETS_4", {' '}, kNoReport},
      {"BANDWAVE", {kEscape}, kNoReport},
      {"SWIRLPOT", {' '}, kNoReport},
      {"RINGTUBE", {' '}, kNoReport},
      {"BEACONER", {' '}, kNoReport},
      {"ORBITALS_balls", {'q'}, kNoReport},
      {"SHOWREEL_5", kArrowUp, kNoReport},
  };
  constexpr int kLastFrame = 300;
  constexpr int kSecondKey = kLastFrame + 10;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.effect);
    ScriptedPc pc;
    WriteTestData(pc);
    pc.clock_runs = true;
    std::string report;
    int last_look = 0;
    // Once the effect's loop is over, this number goes on counting the looks of the wait after the
    // report.
    const int exit_code = RunEffect(pc, FindEffect(test.effect), [&](int look) {
      if (look == kLastFrame || look == kSecondKey) pc.Press(test.key);
      // The press above is only queued until this callback returns, so the transcript is still
      // that of the waiting program.
      if (look == kSecondKey) report = pc.machine.console().Transcript();
      last_look = look;
      // A program that ignores the second key is switched off at look 311, which last_look then
      // shows.
      return look <= kSecondKey;
    });

    EXPECT_EQ(exit_code, 0);
    EXPECT_EQ(last_look, test.report.empty() ? kLastFrame : kSecondKey);
    EXPECT_EQ(report, test.report);
    EXPECT_EQ(pc.output.str() + pc.errors.str(), "");
  }
}

TEST(Endings, TheTextScreenIsLeftInTheTerminal) {
  const std::pair<const char*, const char*> cases[] = {
      {"LENSPIN", "Vsync?(0 for no or 1 for yes)?\n"},
      {"BANDWAVE",
       "\nPress C to change colors randomly. Press ESC to exit\n\nPress anykey now..\n"},
  };
  for (const auto& [program, text] : cases) {
    ScriptedPc pc;
    // The first refresh cuts the program off while its opening text is still on the screen.
    pc.on_refresh = [](const ScreenImage&) { throw SwitchedOff(); };
    EXPECT_EQ(pc.Run(program), 0);
    EXPECT_EQ(pc.output.str(), text);
  }
}

TEST(Quartets, MovesOnByItselfAfterEachPlasmasLastFrame) {
  ScriptedPc pc;
  std::vector<int> black_frames;
  RunEffect(pc, FindEffect("QUARTETS_1"), [&](int frame) {
    // This is the second row of the screen, as the span starts one row's width in.
    const auto row = pc.machine.video().pixels().subspan(kScreenWidth, kScreenWidth);
    if (std::ranges::count(row, 0) == kScreenWidth) black_frames.push_back(frame);
    return frame < 3000;
  });
  // No key is pressed, so the first three plasmas run for 500, 800 and 1500 frames, and the stop
  // at 3000 falls in the fourth.
  EXPECT_EQ(black_frames, (std::vector{500, 500 + 800, 500 + 800 + 1500}));
}

TEST(Bandwave, OnlyCChangesTheColours) {
  ScriptedPc pc;
  std::vector<Palette> palettes;
  const Key keys[] = {{'x'}, kArrowUp, {'c'}, {'C'}, {kEscape}};
  RunEffect(pc, FindEffect("BANDWAVE"), [&](int frame) {
    // The palette is read before the key is pressed, so palettes[n] shows what the first n keys
    // did.
    palettes.push_back(ReadPalette(pc.machine));
    pc.Press(keys[frame - 1]);
    return true;
  });

  Palette expected = DefaultPalette();
  std::ranges::copy(std::array<Colour, 3>{{{0, 16, 63}, {63, 16, 0}, kWhite}}, &expected[1]);
  ASSERT_EQ(palettes.size(), 5);
  EXPECT_EQ(palettes[2], expected);

  RandomGenerator random;
  // The clock stands still at noon, which is 12 * 3600 = 43200 seconds.
  random.Seed(43200);
  // One generator serves both palettes, so C must go on from the tenth number, after the nine that
  // c drew.
  for (const Palette& palette : {palettes[3], palettes[4]}) {
    for (int i = 1; i <= 3; ++i)
      expected[i] = {random.Below(63), random.Below(63), random.Below(63)};
    EXPECT_EQ(palette, expected);
  }
}

// Each run draws 600 frames in all, so equal pictures mean that the counter is not reset between
// the effects. With 500 plasma frames the fire starts too late to meet the turn, and its picture
// must differ.
TEST(Showreel, TheLineFireCountsOnFromThePlasmaAndTurnsOnlyAt500) {
  // Smoke is gone within 100 frames, so a picture depends only on the counter's recent values.
  const auto line_after = [](int plasma_frames, int fire_frames) {
    ScriptedPc pc;
    std::uint32_t sum = 0;
    RunEffect(pc, FindEffect("SHOWREEL_3"), [&](int frame) {
      if (frame == plasma_frames) pc.Type(" ");
      if (frame <= plasma_frames + fire_frames) return true;
      sum = ScreenChecksum(pc.machine.video().pixels());
      return false;
    });
    return sum;
  };
  EXPECT_EQ(line_after(100, 500), line_after(499, 101));
  EXPECT_NE(line_after(500, 100), line_after(499, 101));
}

}  // namespace
