/*
 * Checks the light that moves over a relief, first in pieces and then as a whole program. The
 * fixture's tests build the height map, angle map and spotlight directly and compare values or
 * checksums. The menu tests run EMBOSSER with keys that arrive at numbered looks at the keyboard,
 * and follow it through the transcript, the clock or the count of refreshes.
 */
#include <gtest/gtest.h>

#include "bump/light_box.h"
#include "tests/support/effects.h"
#include "tests/support/test_data.h"

namespace {

using namespace std::chrono_literals;

// The reference pc is bound to a part of host, so host has to be declared first: members are
// initialised in the order of their declaration.
class Embosser : public testing::Test {
 protected:
  Embosser() { pc.SetDisplayMode(DisplayMode::k256Colours); }

  ScriptedPc host;
  Machine& pc = host.machine;
};

TEST_F(Embosser, HeightsAndAnglesAreExact) {
  // The heights depend on the random numbers, so the checksum holds for this seed only.
  pc.random().Seed(43200);
  const HeightMap heights = MakeHeightMap(pc, 3);
  std::vector<int> bytes;
  for (int y = 0; y <= 100; ++y) {
    for (int x = 0; x <= 160; ++x) bytes.push_back(heights(x, y));
  }
  EXPECT_EQ(Checksum(bytes), 0x5ccc92e5);

  const AngleMap angles = MakeAngleMap(pc);
  bytes.clear();
  for (int y = 1; y <= 65; ++y) {
    // The shift adds the upper bits of an angle as an entry of their own.
    for (int x = 1; x <= 79; ++x) bytes.insert(bytes.end(), {angles(x, y), angles(x, y) >> 8});
  }
  EXPECT_EQ(Checksum(bytes), 0xf4aaa153);
}

TEST_F(Embosser, TheSpotBrightensAllTheWayToItsCentre) {
  const LightMap light = MakeSpotlight(pc).light;
  EXPECT_EQ(light(40, 33), 64);
  EXPECT_EQ(light(2, 33), 4 - 63);
  EXPECT_EQ(light(1, 33), -63);
  EXPECT_EQ(pc.ReadPixel(200, 150), 0);
  for (int y = 1; y <= 65; ++y) {
    for (int x = 1; x <= 79; ++x) {
      // Each comparison goes one step towards column 40: from 39 to 40, and from 41 to 40. Column
      // 40 is compared with itself, which holds trivially. The next line does the same towards row
      // 33.
      ASSERT_LE(light(x, y), light(x + (x < 40) - (x > 40), y)) << x << ", " << y;
      ASSERT_LE(light(x, y), light(x, y + (y < 33) - (y > 33))) << x << ", " << y;
    }
  }
}

// A flat light keeps the sum independent of how the machine rounds its ellipses.
TEST_F(Embosser, LightsTheReliefFromTheCentreOfTheBox) {
  Spotlight spot = MakeSpotlight(pc);
  spot.light = LightMap(kBox, [](int, int) { return 30; });
  const HeightMap heights({0, 0, 160, 100}, [](int x, int y) { return (x * y + 3 * x) % 19; });
  // The checksum covers the whole screen, so whatever was drawn while the spotlight was made has
  // to go first.
  pc.console().ClearScreen();

  LightBox box;
  for (const char key : {'J', 'J', 'J', 'K', 'K', 'K', 'I', 'L', 'J'}) box.Steer(key);
  for (int frame = 0; frame < 150; ++frame) {
    box.Move();
    box.Draw(pc.video(), heights, spot);
  }
  EXPECT_EQ(ScreenChecksum(pc.video().pixels()), 0x5f06576f);
}

TEST(WeaponMenu, TheSecretsKeyIsReadInTheFirstFrame) {
  ScriptedPc pc;
  // The 6 answers the menu, which lists only 1 to 4. The j given at look 3 shows as kx=-1 by look
  // 5; the q and the blank then bring the program to its end.
  pc.keys_at_look = {{1, "6\r"}, {3, "j"}, {6, "q"}, {8, " "}};
  std::map<int, std::string> screens;
  pc.on_look = [&](int look) { screens[look] = pc.machine.console().Transcript(); };
  EXPECT_EQ(pc.Run("EMBOSSER"), 0);
  EXPECT_EQ(screens[3],
            "1) Super shotgun (Da best!)\n2) Magic missile (Quorin7)\n"
            "3) Flying Melon (Da funniest!)\n4) Banana (Perfecto!)\n\n"
            "Choose your weapon!? 6\nYou have found the secret weapon! enjoy..\n");
  EXPECT_EQ(screens[5], std::string(9, '\n') + std::string(24, ' ') + "kx=-1   ky= 0\n");
}

TEST(WeaponMenu, AQInTheFirstFramePrintsARate) {
  ScriptedPc pc;
  pc.keys_at_look = {{1, "32767\r"}, {3, "Q"}, {6, " "}};
  std::string screen;
  // Each look overwrites the text, so what remains is the screen at the last look, with the rate
  // on it.
  pc.on_look = [&](int) { screen = pc.machine.console().Transcript(); };
  EXPECT_EQ(pc.Run("EMBOSSER"), 0);
  EXPECT_EQ(screen, std::string(9, '\n') + std::string(9, ' ') + " 0\n");
  EXPECT_LT(pc.time, 2s) << "32767 wraps round to no smoothing at all";
}

TEST(WeaponMenu, TheWindowLivesOnThroughALongSmoothing) {
  ScriptedPc pc;
  pc.keys_at_look = {{1, "30000\r"}, {3, " "}};
  pc.on_refresh = [&](const ScreenImage&) {
    // Throwing SwitchedOff closes the window in the middle of the run, and that must still count
    // as a normal end with exit code 0.
    if (pc.refreshes == 100) throw SwitchedOff();
  };
  EXPECT_EQ(pc.Run("EMBOSSER"), 0);
  EXPECT_EQ(pc.looks, 3);
}

TEST(WeaponMenu, TheHelpStandsLongEnoughToBeSeen) {
  ScriptedPc pc;
  int refreshes_with_help = 0;
  pc.on_refresh = [&](const ScreenImage&) {
    // The comparison adds 1 for each refresh at which the help is the last text on the screen.
    refreshes_with_help += pc.machine.console().Transcript().ends_with(
        "\nPlease wait.\nUse the keys I,J,K,L and Q to quit\n");
  };
  // Returning false ends the run at the first frame, so the refreshes counted do not come from a
  // long animation.
  RunEffect(pc, FindEffect("EMBOSSER"), [](int) { return false; });
  EXPECT_GT(refreshes_with_help, 35);
}

}  // namespace
