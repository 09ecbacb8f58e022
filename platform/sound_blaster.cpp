/*
 * Collects the samples that a program writes, at most one to a slot. WritePort drops what comes
 * before busy_until_; Accept takes a command and then its sample, and only the sample makes the
 * processor busy. The answer to a reset can be read once.
 */
#include "platform/sound_blaster.h"

namespace {

using Slots = std::chrono::duration<std::int64_t, std::ratio<1, kSampleRateHz>>;

// Rounding up lands inside the new slot: from 0 it gives 22,676 ns, whereas 22,675 would still
// belong to slot 0 and let a second sample in.
MachineTime NextSlot(MachineTime now) {
  return std::chrono::ceil<MachineTime>(std::chrono::floor<Slots>(now) + Slots(1));
}

}  // namespace

int SoundBlaster::ReadPort(Port port, MachineTime now) {
  if (port == Port::kDspRead) return std::exchange(answer_, kUnansweredRead);
  if (port == Port::kDspWrite) return now < busy_until_ ? kDspBusyBit : 0;
  return kUnansweredRead;
}

void SoundBlaster::WritePort(Port port, int value, MachineTime now) {
  if (port == Port::kDspReset) Reset(value & 1);
  if (port == Port::kDspWrite && now >= busy_until_) Accept(value, now);
}

void SoundBlaster::Reset(bool held) {
  if (held) {
    state_ = State::kHeldInReset;
  } else if (state_ == State::kHeldInReset) {
    state_ = State::kWantsCommand;
    answer_ = kDspReady;
  }
}

void SoundBlaster::Accept(int byte, MachineTime now) {
  if (state_ == State::kWantsSample) {
    samples_.push_back(byte);
    busy_until_ = NextSlot(now);
    state_ = State::kWantsCommand;
  } else if (state_ == State::kWantsCommand && byte == kDspDirectOutput) {
    state_ = State::kWantsSample;
  }
}
