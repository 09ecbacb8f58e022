/*
 * Tests the machine without a program on it: display modes, palette, drawing, key waits and the
 * clock. Each test calls the machine inside a ScriptedPc and reads the result back from the
 * screen, the palette, the key queue or the clock. Where time or keys matter, the test sets the
 * script's fields first, and the machine takes them from there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/drawing.h"
#include "platform/palette_ports.h"
#include "tests/support/scripted_pc.h"

namespace {

using namespace std::chrono_literals;

int CountPixels(Machine& pc, int colour) { return std::ranges::count(pc.video().pixels(), colour); }

TEST(Display, OnlyARealModeChangeResetsScreenAndPalette) {
  ScriptedPc host;
  Machine& pc = host.machine;
  pc.SetDisplayMode(DisplayMode::k256Colours);
  pc.PlotPixel(3, 4, 9);
  // The palette keeps the low six bits of an intensity: 200 - 3 * 64 = 8, 64 becomes 0 and 63
  // stays.
  WritePaletteEntry(pc, 6, {200, 64, 63});

  pc.SetDisplayMode(DisplayMode::k256Colours);
  EXPECT_EQ(pc.ReadPixel(3, 4), 9);
  EXPECT_EQ(ReadPalette(pc)[6], (Colour{8, 0, 63}));

  pc.SetDisplayMode(DisplayMode::k4Colours);
  pc.SetDisplayMode(DisplayMode::k256Colours);
  EXPECT_EQ(pc.ReadPixel(3, 4), 0);
  const Palette palette = ReadPalette(pc);
  // Entry 6 was overwritten above, so its value here shows that the mode change brought the
  // default back.
  const std::pair<int, Colour> defaults[] = {
      {1, {0, 0, 42}},    {6, {42, 21, 0}},   {12, {63, 21, 21}},  {31, kWhite},
      {32, {0, 0, 63}},   {37, {63, 0, 47}},  {41, {63, 16, 0}},   {55, {0, 16, 63}},
      {64, {63, 31, 31}}, {99, {45, 63, 58}}, {247, {11, 12, 16}}, {248, kBlack},
  };
  for (const auto& [index, colour] : defaults) EXPECT_EQ(palette[index], colour) << index;
}

TEST(Display, StoresRunOnIntoTheNextRowButPlotsAreClipped) {
  ScriptedPc host;
  Machine& pc = host.machine;
  pc.SetDisplayMode(DisplayMode::k256Colours);
  // Column 320 of row 7 is offset 7 * 320 + 320 = 2560, the start of row 8, and 0x105 keeps its
  // low byte, 5.
  pc.video().Store(320, 7, 0x105);
  EXPECT_EQ(pc.ReadPixel(0, 8), 5);

  // The offsets are 64000 twice, just past the last pixel, and -315, so these stores must leave no
  // trace.
  for (const Point off : {Point{320, 199}, {0, 200}, {5, -1}}) pc.video().Store(off.x, off.y, 1);
  for (const Point off : {Point{320, 7}, {-1, 7}, {0, 200}}) {
    pc.PlotPixel(off.x, off.y, 1);
    EXPECT_EQ(pc.ReadPixel(off.x, off.y), -1);
  }
  EXPECT_EQ(CountPixels(pc, 1), 0);
}

TEST(Display, TheLogicalWindowSpansTheScreenUntilAModeChange) {
  ScriptedPc host;
  Machine& pc = host.machine;
  pc.SetDisplayMode(DisplayMode::k16Colours);
  pc.SetLogicalWindow({{-200, -200}, {200, 200}});
  // The window's corners fall on the screen's corner pixels, and y grows downwards, so 200 lands
  // on row 479.
  pc.PlotPixel({-200, 200}, 1);
  pc.PlotPixel({200, -200}, 2);
  EXPECT_EQ(pc.ReadPixel(0, 479), 1);
  EXPECT_EQ(pc.ReadPixel(639, 0), 2);

  pc.SetDisplayMode(DisplayMode::k256Colours);
  pc.PlotPixel({10, 20}, 3);
  EXPECT_EQ(pc.ReadPixel(10, 20), 3);
}

TEST(Drawing, AFillStaysInsideEveryEllipse) {
  for (int radius = 1; radius <= 60; ++radius) {
    SCOPED_TRACE(radius);
    ScriptedPc host;
    Machine& pc = host.machine;
    pc.SetDisplayMode(DisplayMode::k256Colours);
    DrawEllipse(pc, {100, 100}, radius, 1);
    EXPECT_EQ(pc.ReadPixel(100 - radius, 100), 1);
    // The height is scaled by 213/256: a radius of 60 gives 49.92, so the lowest point is 50 rows
    // down.
    EXPECT_EQ(pc.ReadPixel(100, 100 + RoundToEven(radius * 213 / 256.0)), 1);

    // This starts on the outline itself, where a fill must do nothing.
    FloodFill(pc, {100 + radius, 100}, 2, /*border=*/1);
    EXPECT_EQ(CountPixels(pc, 2), 0);
    FloodFill(pc, {100, 100}, 2, /*border=*/1);
    // Through a gap in the outline this fill would reach the centre and turn its 2 into a 3. The
    // three counts must add up to the whole screen, so no pixel may be left out either.
    FloodFill(pc, {0, 0}, 3, /*border=*/1);
    EXPECT_EQ(pc.ReadPixel(100, 100), 2);
    EXPECT_EQ(CountPixels(pc, 1) + CountPixels(pc, 2) + CountPixels(pc, 3), 320 * 200);
  }
}

TEST(Keyboard, AWaitEndsOnANewKeyOnlyAndLeavesItWaiting) {
  ScriptedPc pc;
  // The a is there from the first look, so it does not end the wait of two seconds, which takes
  // about 140 looks. The b then falls into the second wait and ends it, though the a is still
  // queued.
  pc.keys_at_look = {{1, "a"}, {200, "b"}};
  pc.machine.WaitForKey(2s);
  EXPECT_NEAR(pc.time / 1.0s, 2, 0.02);
  pc.machine.WaitForKey();
  EXPECT_EQ(pc.looks, 200);

  EXPECT_EQ(pc.machine.PollKey()->character, 'a');
  EXPECT_EQ(pc.machine.PollKey()->character, 'b');
  EXPECT_FALSE(pc.machine.PollKey());
}

TEST(Clock, AdvancesInStepsOfAbout55Ms) {
  ScriptedPc pc;
  const std::pair<std::chrono::milliseconds, float> readings[] = {
      {12h, 43200}, {12h + 54ms, 43200}, {12h + 55ms, 43200.05f}, {24h - 1ms, 86399.94f}};
  // The readings are compared exactly: 54 ms still reads as noon, and the last moment of the day
  // stays below 86400.
  for (const auto& [time, reading] : readings) {
    pc.start_of_clock = time;
    EXPECT_EQ(pc.machine.ReadTimeOfDay(), reading);
  }
}

}  // namespace
