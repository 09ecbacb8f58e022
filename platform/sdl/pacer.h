// Holds machine time to the real clock.
#pragma once

#include <chrono>
#include <optional>
#include <thread>

#include "platform/machine_time.h"

class Pacer {
 public:
  void WaitUntil(MachineTime due) {
    const Clock::time_point now = Clock::now();
    if (!origin_ || now - (*origin_ + due) > kLongestCatchUp) origin_ = now - due;
    std::this_thread::sleep_until(*origin_ + due);
  }

  // The next moment asked for counts as the present.
  void Restart() { origin_.reset(); }

 private:
  using Clock = std::chrono::steady_clock;

  // After a longer stall the lost time is dropped, so that the picture does not race.
  static constexpr std::chrono::milliseconds kLongestCatchUp{50};

  std::optional<Clock::time_point> origin_;  // The real time at machine time 0.
};
