// What the programs need of the shipped data. How it looks and sounds is free to change.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tests/support/scripted_pc.h"

namespace {

// A file that cannot be opened gives no bytes rather than an error, so a missing picture or sound
// fails the size checks below.
Bytes Shipped(const std::string& name) {
  std::ifstream file(std::filesystem::path(PROGRAM_DIR) / name, std::ios::binary);
  return Bytes(std::istreambuf_iterator(file), {});
}

// There must be at least one byte at or after from: the result of max_element is read without a
// test for the end, which is why callers check the size first.
int Highest(const Bytes& bytes, int from) {
  return *std::max_element(bytes.begin() + from, bytes.end());
}

TEST(Assets, PicturesAreWholeAndKeepToTheirColours) {
  const std::pair<const char*, int> pictures[] = {{"rarav.spr", 255},
                                                  {"distort.spr", 255},
                                                  {"rarav0.spr", 64},
                                                  {"ball.spr", 16},
                                                  {"star.spr", 16}};
  for (const auto& [name, highest_colour] : pictures) {
    const Bytes file = Shipped(name);
    ASSERT_GT(file.size(), 2) << name;
    // Two bytes of width and height come first, then one byte per pixel: a 16 by 16 picture has 2
    // + 256 = 258 bytes.
    EXPECT_EQ(file.size(), 2 + file[0] * file[1]) << name;
    EXPECT_LE(Highest(file, 2), highest_colour) << name;
  }
  for (const char* name : {"rarav.pal", "distort.pal", "rarav0.pal", "plasmnew.pal"}) {
    const Bytes file = Shipped(name);
    ASSERT_EQ(file.size(), 768) << name;
    EXPECT_LE(Highest(file, 0), 63) << name;
  }
}

TEST(Assets, SoundsAreUnclippedAndStartAndEndInSilence) {
  constexpr int kHeaderBytes = 44;
  for (const std::string name :
       {"windows", "ready2", "plasma", "demon", "caco", "shotgun", "cacodead"}) {
    SCOPED_TRACE(name);
    const Bytes file = Shipped(name + ".wav");
    const bool is_music = name == "windows";
    ASSERT_GE(file.size(), is_music ? 135'000 : 1000);
    // The sample rate stands in the header low byte first: 22,050 is 34 + 256 * 86, and 11,025 is
    // 17 + 256 * 43.
    EXPECT_EQ(file[24] + 256 * file[25], is_music ? 22'050 : 11'025);

    const auto [lowest, highest] = std::minmax_element(file.begin() + kHeaderBytes, file.end());
    EXPECT_TRUE(*lowest > 0 && *lowest < 70 && *highest > 186 && *highest < 255);
    EXPECT_NEAR(file[kHeaderBytes], 128, 4);
    // The player stops the music after 135,000 bytes, counted from 1, so the last one heard is at
    // index 134,999, wherever the file itself ends.
    EXPECT_NEAR(file[is_music ? 134'999 : file.size() - 1], 128, 1);
  }
}

}  // namespace
