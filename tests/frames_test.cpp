// Every pixel exact: whole programs against checksums of known-good frames. The late frames lie
// where table indices have grown large or the 16-bit frame counter has wrapped.

#include <gtest/gtest.h>

#include <map>

#include "platform/palette_ports.h"
#include "tests/support/effects.h"
#include "tests/support/test_data.h"

namespace {

using Sums = std::map<int, std::uint32_t>;  // By frame.

// The effect is the name to run and also becomes the name of the test, so it may hold only
// letters, digits and underscores and may occur once in a table.
struct Case {
  std::string effect;
  Sums sums;
};

// FLAMEBOX, INFERNO and SHOWREEL_2 share the sum of frame 1 and differ by frame 3, so frame 1
// alone would not tell these fires apart. Frame 32770 lies just past 32767, the largest 16-bit
// count.
const Case kScreens[] = {
    {"BANDWAVE", {{1, 0xc2f30b9d}, {100, 0x0638de00}, {157, 0x5612add7}, {499, 0x1d881fc4}}},
    {"BEACONER", {{1, 0x2823bd0e}, {100, 0x5de2ad01}, {499, 0x62ed598a}}},
    {"FLAMEBOX", {{1, 0x7dc291ab}, {3, 0x741fd324}, {100, 0x790c3fe4}, {499, 0x4ff0825d}}},
    {"GELFLOWS", {{1, 0xa78ac759}, {100, 0xb5c0b095}, {499, 0xfab77f9e}}},
    {"GOOWARPS",
     {{1, 0x50a444cc},
      {100, 0x5a203a02},
      {499, 0xae3ad0dc},
      {1560, 0xcc060aa3},
      {3000, 0x8c6d4f6e}}},
    {"GYROSCAN",
     {{1, 0xe720c201},
      {94, 0xdea2b9ce},
      {100, 0x8da222b4},
      {499, 0xb6e7d0a8},
      {32770, 0x2a74afb3}}},
    {"INFERNO", {{1, 0x7dc291ab}, {3, 0x83e87724}, {100, 0x92bd00ec}, {499, 0x3b24a7c5}}},
    {"KALEIDOS", {{1, 0x9c0c7c5d}, {100, 0x4f6bcc1a}, {499, 0x934d68db}, {32770, 0xde0a5f25}}},
    {"LAVALENS",
     {{1, 0xf62c5cf1},
      {100, 0x880d4238},
      {499, 0x4d113302},
      {2000, 0xf0944339},
      {2100, 0xe46d1bc3},
      {5333, 0x28247b64},
      {8000, 0x003a64a5}}},
    {"LENSPIN", {{1, 0xefdf78f8}, {100, 0x04ccd2cf}, {499, 0x088f99bb}, {32770, 0x81b84261}}},
    {"NEBULOUS",
     {{1, 0xf705f3cc},
      {100, 0x7e9bfa64},
      {499, 0x3376124c},
      {9354, 0x2cc86642},
      {12000, 0xa3c38d79}}},
    {"ORBITALS_balls",
     {{1, 0x9c235d37},
      {50, 0xc6b95e1d},
      {100, 0xf776b2a5},
      {122, 0xa123bd86},
      {200, 0xa1192815},
      {208, 0x15be78a1},
      {275, 0xeb90a32f},
      {301, 0xe8afa831},
      {350, 0xc5e56d19},
      {420, 0x785035fc},
      {470, 0xbce3077b},
      {550, 0x38a35019},
      {600, 0x0ae554cf},
      {650, 0x186e0383},
      {810, 0x033722d0},
      {1150, 0x0bfd8357}}},
    {"QUARTETS_1", {{1, 0xf39c2667}, {100, 0xcf37343c}, {499, 0xd85c45cc}}},
    {"QUARTETS_2",
     {{1, 0x6bae1eb2}, {100, 0xb5b017df}, {499, 0xfc35436b}, {741, 0x08e439fc}, {799, 0xc8d6e18f}}},
    {"QUARTETS_3",
     {{1, 0xe457d88b},
      {100, 0xfcce62af},
      {499, 0xf3dfcd3b},
      {1482, 0xdbb4a4d6},
      {1499, 0x002f1ec2}}},
    {"QUARTETS_4",
     {{1, 0xe4ef97ab},
      {100, 0xb3b9808e},
      {499, 0x10680c25},
      {644, 0x21dede64},
      {2000, 0x39214149}}},
    {"RINGTUBE",
     {{1, 0xc39846b8},
      {100, 0xede77ae1},
      {499, 0x8e23372b},
      {3712, 0x87787636},
      {5000, 0x70ada511}}},
    {"RIPPLERS",
     {{1, 0xcf1120d2},
      {100, 0xfb1c3efe},
      {499, 0xd48be41d},
      {4750, 0xc295208c},
      {6000, 0xb1f6165f}}},
    {"SHOWREEL_1", {{1, 0x7f1550a7}, {100, 0xfcbf528b}, {301, 0xfe30647b}, {499, 0xf0b938e5}}},
    {"SHOWREEL_2", {{1, 0x7dc291ab}, {3, 0x0472d975}, {100, 0xc9dfb22d}, {499, 0x54bb1dd1}}},
    {"SHOWREEL_3",
     {{1, 0x5e3b0cf5},
      {100, 0x5eedf085},
      {499, 0x4c3dd28e},
      {1400, 0x5c9d2bc4},
      {2000, 0x3d299503}}},
    {"SHOWREEL_4",
     {{1, 0xf07da6ab},
      {100, 0xa266d246},
      {499, 0x8fdaf123},
      {501, 0x8d7d9119},
      {1600, 0x1f1f6d61}}},
    {"SHOWREEL_5",
     {{1, 0x23001066},
      {100, 0xae00bb85},
      {499, 0xd4c6ecf9},
      {600, 0xb36f13f2},
      {1500, 0x577ac1df}}},
    {"SWIRLPOT",
     {{1, 0x47161388},
      {100, 0x3822f1ad},
      {499, 0xc3177c7f},
      {2064, 0xc1be4649},
      {5000, 0x8701118e}}},
    {"TWIRLS", {{1, 0x2e5bce4f}, {100, 0x56307ce2}, {499, 0x6db20db3}, {32770, 0x2e310bdc}}},
    {"WOBBLERS",
     {{1, 0x2904fe04},
      {100, 0x9914dbde},
      {499, 0x886a5c5d},
      {4750, 0x984fb089},
      {6000, 0xdd7bff66}}},
};

// One frame is enough where the palette is checked as first set. ORBITALS_balls has a different
// sum at each of its four frames, because its palette changes during the run.
const Case kPalettes[] = {
    {"FLAMEBOX", {{1, 0xa96086cc}}},
    {"NEBULOUS", {{1, 0x30a6ab9b}}},
    {"ORBITALS_balls", {{10, 0x720a6214}, {85, 0x07562669}, {301, 0x43cf548e}, {901, 0x68c98f5c}}},
    {"QUARTETS_2", {{1, 0xd24a8b2d}}},
    {"QUARTETS_3", {{1, 0x6c427405}}},
    {"RINGTUBE", {{1, 0xe5bfe047}}},
    {"SHOWREEL_4", {{1, 0x537e320e}}},
    {"SHOWREEL_5", {{1, 0x181e7518}}},
    {"SWIRLPOT", {{1, 0x59fdb47b}}},
};

// Runs the effect on the test data and takes a sum at each listed frame. The run goes on while the
// callback returns true, so it stops at the highest frame listed. If the effect ends sooner, the
// frames not reached are absent from the map and the comparison fails.
void ExpectSums(ScriptedPc& pc, const Case& expected, const std::function<std::uint32_t()>& sum) {
  WriteTestData(pc);
  Sums sums;
  RunEffect(pc, FindEffect(expected.effect), [&](int frame) {
    // The sum is passed as a function so that it is worked out only at the listed frames, while
    // that frame's pixels or palette are still in place.
    if (expected.sums.contains(frame)) sums[frame] = sum();
    return sums.size() < expected.sums.size();
  });
  EXPECT_EQ(sums, expected.sums);
}

using Screens = testing::TestWithParam<Case>;
using Palettes = testing::TestWithParam<Case>;

// Compares the video memory at the end of a frame, except where an effect has by then wiped what
// it showed.
TEST_P(Screens, AreExact) {
  ScriptedPc pc;
  const std::string& effect = GetParam().effect;
  // ORBITALS' rate line, from row 176, is in the console's font.
  const int rows = effect == "ORBITALS_balls" ? 176 : kScreenHeight;
  std::uint32_t last_shown = 0;
  // The stars are erased again before the frame ends.
  const bool as_shown = effect == "SHOWREEL_1";
  if (as_shown) {
    // The starfield draws, waits for the retrace and then draws the same stars in black, so its
    // video memory is empty when the frame ends. Each refresh therefore stores the sum of the
    // picture shown, and the latest one is taken.
    pc.on_refresh = [&](const ScreenImage& image) { last_shown = ScreenChecksum(image.pixels); };
  }
  ExpectSums(pc, GetParam(), [&] {
    // Only the rows above the given count enter the sum: for ORBITALS_balls rows 0 to 175, for the
    // other effects the full height.
    return as_shown ? last_shown : ScreenChecksum(pc.machine.video().pixels(), rows);
  });
}

TEST_P(Palettes, AreExact) {
  ScriptedPc pc;
  ExpectSums(pc, GetParam(), [&] {
    // The colours are laid out flat as red, green and blue in palette order, so two exchanged
    // entries change the list being summed.
    std::vector<int> values;
    for (const auto [red, green, blue] : ReadPalette(pc.machine)) {
      values.insert(values.end(), {red, green, blue});
    }
    return Checksum(values);
  });
}

// Both suites take their test names from here, so a failure names the effect instead of an index
// into the table.
std::string EffectName(const testing::TestParamInfo<Case>& info) { return info.param.effect; }

// With the empty prefix a test is called Screens.AreExact/TWIRLS. An effect may stand in both
// tables, since names need to differ only within a suite.
INSTANTIATE_TEST_SUITE_P(, Screens, testing::ValuesIn(kScreens), EffectName);
INSTANTIATE_TEST_SUITE_P(, Palettes, testing::ValuesIn(kPalettes), EffectName);

}  // namespace
