/*
 * Runs TOOT on small sound files and compares what reaches the speaker, byte for byte, with lists
 * built by hand. The length of a run must be that of the samples at 44,100 a second plus the
 * pauses, and this shows whether a key has cut a pause short.
 */
#include <gtest/gtest.h>

#include "tests/support/scripted_pc.h"

namespace {

using namespace std::chrono_literals;

// Four copies of each byte play a sound of 11,025 samples a second at its right speed.
Bytes Repeated(const Bytes& bytes, int repeats) {
  Bytes samples;
  for (const auto byte : bytes) samples.insert(samples.end(), repeats, byte);
  return samples;
}

// Fills up with zeros, or cuts off what is too long.
Bytes Padded(Bytes bytes, int size) {
  bytes.resize(size);
  return bytes;
}

Bytes Joined(const std::vector<Bytes>& pieces) {
  Bytes all;
  for (const Bytes& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
  return all;
}

class Toot : public testing::Test {
 protected:
  // caco.wav is left out on purpose: a missing file must be reported and read as empty.
  Toot() {
    pc.current_folder.Write("windows.wav", {1, 2, 3});
    pc.current_folder.Write("ready2.wav", {0x10, 255});
    pc.current_folder.Write("plasma.wav", plasma);
    pc.current_folder.Write("demon.wav", {});
    pc.current_folder.Write("shotgun.wav", {7});
    pc.current_folder.Write("cacodead.wav", {8, 9});
  }

  // These are 1001 bytes, so cutting to 1000 loses just the 6, which shows where the sound is
  // played whole.
  const Bytes plasma = Joined({Bytes(999, 4), {5, 6}});
  ScriptedPc pc;
};

TEST_F(Toot, PlaysItsListSampleForSampleWithGapsOnlyAtThePauses) {
  EXPECT_EQ(pc.Run("TOOT"), 0);

  const std::vector<Bytes> expected = {
      Repeated(Padded({1, 2, 3}, 135'000), 2),
      Repeated({0x10, 255, 0}, 4),
      Repeated(Joined({Joined(std::vector(10, Padded(plasma, 1000))), plasma, {0}, {0}}), 4),
      Repeated({0}, 4),
      Repeated({7, 0, 7, 0}, 4),
      Repeated({7, 0, 8, 9, 0}, 4),
  };
  EXPECT_TRUE(pc.sounds == expected);
  // The pauses add up to 8 seconds. The tolerance is a little more than one refresh.
  EXPECT_NEAR(pc.time / 1.0s, Joined(expected).size() / 44'100.0 + 8, 0.02);
  EXPECT_EQ(pc.output.str(), "Detecting SB on port 220h...\nSB Detected. Listen to music...\n");
  EXPECT_EQ(pc.errors.str(), "caco.wav: not found, read as empty\n");
}

TEST_F(Toot, AKeyCutsAPauseShortButNotWhenPressedDuringASound) {
  pc.on_refresh = [&](const ScreenImage&) {
    if (pc.refreshes == 10) pc.Type("a");
    // Half a second into the second pause, which would last two.
    if (pc.refreshes == 534) pc.Type("b");
  };
  pc.Run("TOOT");
  // The a is pressed while the first sound plays and saves nothing. The b cuts 1.5 seconds off the
  // 8.
  EXPECT_NEAR(pc.time / 1.0s, Joined(pc.sounds).size() / 44'100.0 + 6.5, 0.03);
}

TEST_F(Toot, AKeyInTheLastMomentOfASoundLeavesThePauseWhole) {
  pc.on_sound_ending = [&] { pc.Type("a"); };
  pc.Run("TOOT");
  EXPECT_NEAR(pc.time / 1.0s, Joined(pc.sounds).size() / 44'100.0 + 8, 0.02);
}

TEST_F(Toot, SaysByeWithoutACard) {
  pc.has_speaker = false;
  EXPECT_EQ(pc.Run("TOOT"), 0);
  EXPECT_EQ(pc.output.str(), "Detecting SB on port 220h...\nSB not detected. Bye.\n");
  EXPECT_EQ(pc.errors.str(), "");
}

TEST_F(Toot, StopsAtAFileThatCannotBeRead) {
  // A folder of that name exists but cannot be read as a file, so the program must stop rather
  // than go on with an empty sound.
  std::filesystem::create_directory(pc.current_folder.path() / "caco.wav");
  pc.on_refresh = [&](const ScreenImage&) { pc.Type(" "); };
  EXPECT_EQ(pc.Run("TOOT"), 1);
  EXPECT_EQ(pc.errors.str(), "TOOT: Cannot read file: caco.wav\n");
}

}  // namespace
