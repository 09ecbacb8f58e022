/*
 * Elapsed time comes from a clock that falls back at midnight, and counting a frame also reads it,
 * so that the fall is noticed and made up.
 */
#include "shared/frame_rate.h"

#include "platform/number_text.h"

namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;

double FrameRate(std::int64_t frames, double seconds) { return seconds > 0 ? frames / seconds : 0; }

}  // namespace

// A start at 86390 and a reading of 10 move start_ to -10 and give 20 seconds.
double Stopwatch::ReadSeconds() {
  const double now = pc_.ReadTimeOfDay();
  // A smaller step back is a clock being set, not a new day.
  if (last_ - now > kSecondsPerDay / 2) start_ -= kSecondsPerDay;
  last_ = now;
  return now - start_;
}

Int16 FrameCounter::Next() {
  stopwatch_.ReadSeconds();  // Lest a midnight pass unseen.
  return Wrap16(++total_);
}

// For 100 frames, 2.4 seconds count as 2 and give 50, while 0.4 stays 0.4 and gives 250.
int WholeFrameRate(std::int64_t frames, double seconds) {
  const int whole_seconds = RoundToEven(seconds);
  return static_cast<int>(FrameRate(frames, whole_seconds > 0 ? whole_seconds : seconds));
}

void ReportFrameRate(Machine& pc, RateForm form, FrameCounter& frames) {
  const double seconds = frames.ReadSeconds();
  pc.console().PrintLine(form == RateForm::kInteger
                             ? NumberText(WholeFrameRate(frames.total(), seconds))
                             : NumberText(static_cast<float>(FrameRate(frames.total(), seconds))));
  pc.WaitForKey();
}
