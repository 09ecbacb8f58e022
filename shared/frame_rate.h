// Counting frames and seconds, and the report with which several programs end.
#pragma once

#include <cstdint>

#include "platform/arithmetic.h"
#include "platform/machine.h"

// Runs from its construction. It sees every midnight as long as it is read twice a day.
class Stopwatch {
 public:
  explicit Stopwatch(Machine& pc) : pc_(pc), start_(pc.ReadTimeOfDay()), last_(start_) {}

  double ReadSeconds();

 private:
  Machine& pc_;
  double start_;
  double last_;
};

// Made just before a frame loop.
class FrameCounter {
 public:
  explicit FrameCounter(Machine& pc) : stopwatch_(pc) {}

  // Counts a frame and gives its number. The first is 1, and -32768 comes after 32767.
  Int16 Next();

  std::int64_t total() const { return total_; }
  double ReadSeconds() { return stopwatch_.ReadSeconds(); }

 private:
  Stopwatch stopwatch_;
  std::int64_t total_ = 0;
};

// Frames per whole second, truncated. A time that rounds to 0 is taken unrounded; none gives 0.
int WholeFrameRate(std::int64_t frames, double seconds);

enum class RateForm { kInteger, kReal };

// Prints the frames per second at the cursor and waits for one more key.
void ReportFrameRate(Machine& pc, RateForm form, FrameCounter& frames);
