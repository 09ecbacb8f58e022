/*
 * Checks the frame rate printed at the end of an effect, using a clock that the test moves by
 * hand. Each case counts its frames while the clock advances, then compares the printed line; the
 * rounding of short times is checked on its own.
 */
#include "shared/frame_rate.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_pc.h"

namespace {

using namespace std::chrono_literals;

TEST(ReportFrameRate, PrintsATrueRateWhateverTheTimeAndCount) {
  const struct {
    RateForm form;
    int frames;
    std::chrono::milliseconds start;
    std::chrono::milliseconds length;
    const char* report;
  } cases[] = {
      {RateForm::kInteger, 100, 0s, 3450ms, " 33\n"},
      {RateForm::kReal, 100, 0s, 15s, " 6.666667\n"},
      {RateForm::kInteger, 28, 0s, 280ms, " 103\n"},
      {RateForm::kInteger, 1, 1h, 0s, " 0\n"},
      {RateForm::kReal, 0, 1h, 0s, " 0\n"},
      {RateForm::kInteger, 70'000, 1h, 700s, " 100\n"},
      {RateForm::kReal, 700, 24h - 5s, 10s, " 70\n"},
      {RateForm::kReal, 180'000, 12h, 50h, " 1\n"},
  };
  for (const auto& [form, frame_count, start, length, report] : cases) {
    ScriptedPc pc;
    pc.start_of_clock = start;
    FrameCounter frames(pc.machine);
    for (int frame = 1; frame <= frame_count; ++frame) {
      // Multiplying before dividing lets the last frame end exactly at start + length. With 3450
      // ms and 100 frames, dividing first would give 34 ms a frame and stop at 3400.
      pc.start_of_clock = start + length * frame / frame_count;
      frames.Next();
    }
    pc.keys_at_look = {{2, " "}};
    ReportFrameRate(pc.machine, form, frames);
    EXPECT_EQ(pc.machine.console().Transcript(), report);
  }
}

TEST(WholeFrameRate, RoundsHalfSecondsToEven) {
  // 2.5 seconds count as 2 and 3.5 as 4. Half a second would round to 0 and leave nothing to
  // divide by, so it is used as it is: 7 / 0.5 = 14.
  EXPECT_EQ(WholeFrameRate(100, 2.5), 50);
  EXPECT_EQ(WholeFrameRate(100, 3.5), 25);
  EXPECT_EQ(WholeFrameRate(7, 0.5), 14);
}

}  // namespace
