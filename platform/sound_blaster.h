// The Sound Blaster's signal processor. It answers a reset and knows one command, direct output,
// which it takes once in each of 44,100 slots a second. DMA, interrupts and the mixer are left out.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/machine_time.h"
#include "platform/ports.h"

inline constexpr int kSampleRateHz = 44'100;

class SoundBlaster {
 public:
  static bool Owns(Port port) { return port >= Port::kDspReset && port <= Port::kDspWrite; }

  int ReadPort(Port port, MachineTime now);
  void WritePort(Port port, int value, MachineTime now);

  MachineTime busy_until() const { return busy_until_; }

  // The unsigned 8-bit samples put out since the last call.
  std::vector<std::uint8_t> TakeSamples() { return std::exchange(samples_, {}); }

 private:
  enum class State { kHeldInReset, kWantsCommand, kWantsSample };

  void Reset(bool held);
  void Accept(int byte, MachineTime now);

  State state_ = State::kWantsCommand;
  int answer_ = kUnansweredRead;
  MachineTime busy_until_{0};
  std::vector<std::uint8_t> samples_;
};
