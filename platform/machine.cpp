#include "platform/machine.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace std::chrono_literals;

constexpr MachineTime kVideoAccessTime = 80ns;
constexpr MachineTime kPortAccessTime = 1us;
constexpr MachineTime kTangentTime = 4us;
// Longer than the retrace, so that a loop cannot find the same retrace twice.
constexpr MachineTime kKeyTestTime = 100us;
constexpr MachineTime kKeyTestInterval = 10ms;
// Far more than a frame of plotted dots costs; only a long set-up runs into it.
constexpr MachineTime kMostTimeOwed = 10ms;

using ClockTicks = std::chrono::duration<std::int64_t, std::ratio<10, 182>>;  // 18.2 a second.
using Hundredths = std::chrono::duration<std::int64_t, std::centi>;

}  // namespace

void Machine::SetDisplayMode(DisplayMode mode) {
  if (mode == vga_.mode()) return;
  vga_.SetMode(mode);
  console_.Reset(mode);
  window_.reset();
}

int Machine::ReadPort(Port port) {
  // Who reads a status twice running is waiting for it to change: spare the host the spinning.
  if (polled_port_ == port) AdvanceTo(NextStatusChange(port) - kPortAccessTime);
  Pass(kPortAccessTime);
  polled_port_ = port;

  if (!SoundBlaster::Owns(port)) return vga_.ReadPort(port, now_);
  return sound_card_ ? sound_card_->ReadPort(port, now_) : kUnansweredRead;
}

void Machine::WritePort(Port port, int value) {
  Pass(kPortAccessTime);
  // The card is plugged in only now, so that a silent program never opens the sound device.
  if (port == Port::kDspReset && (value & 1) && !sound_card_ && host_.OpenSpeaker()) {
    sound_card_.emplace();
  }

  if (!SoundBlaster::Owns(port)) {
    vga_.WritePort(port, value & 0xFF, now_);
  } else if (sound_card_) {
    sound_card_->WritePort(port, value & 0xFF, now_);
  }
}

std::optional<Key> Machine::PollKey() {
  Pass(kKeyTestTime);
  AdvanceTo(next_key_test_);
  next_key_test_ = now_ + kKeyTestInterval;

  CollectKeys();
  if (keys_.empty()) return std::nullopt;
  return TakeKey();
}

Key Machine::ReadKey() {
  while (keys_.empty()) {
    AdvanceTo(vga_.next_retrace());
    CollectKeys();
  }
  return TakeKey();
}

void Machine::WaitForKey(std::optional<std::chrono::seconds> limit) {
  FinishSound();
  const MachineTime deadline = limit ? now_ + *limit : MachineTime::max();
  CollectKeys();
  const auto already_waiting = keys_.size();
  while (keys_.size() == already_waiting && now_ < deadline) {
    AdvanceTo(std::min(vga_.next_retrace(), deadline));
    CollectKeys();
  }
}

float Machine::ReadTimeOfDay() {
  const auto ticks = std::chrono::floor<ClockTicks>(host_.TimeOfDay());
  return std::chrono::floor<Hundredths>(ticks).count() / 100.0f;
}

void Machine::PlotPixel(int x, int y, int colour) {
  if (video().screen().Contains(x, y)) video().Store(x, y, colour);
  Owe(0ns);  // The store is counted already.
}

int Machine::ReadPixel(int x, int y) {
  Owe(kVideoAccessTime);
  return video().screen().Contains(x, y) ? video().Load(x, y) : -1;
}

void Machine::PlotPixel(LogicalPoint point, int colour) {
  const Point pixel = window_ ? window_->ToPixel(point, video().screen())
                              : Point{RoundToEven(point.x), RoundToEven(point.y)};
  PlotPixel(pixel.x, pixel.y, colour);
}

double Machine::Tangent(double radians) {
  Owe(kTangentTime);
  return std::tan(radians);
}

void Machine::FinishSound() {
  if (!sound_card_) return;
  host_.Play(sound_card_->TakeSamples());
  host_.FinishSound();
}

// The picture is taken at the retrace, so it has these stores even on lines that the beam has
// passed. They must not be shown in the colours that held before them.
void Machine::ChargeStores() {
  const std::int64_t stores = video().TakeStoreCount();
  if (stores == 0) return;
  owed_ += stores * kVideoAccessTime;
  vga_.ForgetOldColours();
}

// Books a small cost for later. A large debt is paid at once, which keeps the screen alive.
void Machine::Owe(MachineTime cost) {
  ChargeStores();
  owed_ += cost;
  if (owed_ > kMostTimeOwed) AdvanceTo(now_);
}

void Machine::Pass(MachineTime cost) {
  owed_ += cost;
  AdvanceTo(now_);
}

// Goes further than `moment` where the time owed reaches further.
void Machine::AdvanceTo(MachineTime moment) {
  ChargeStores();
  now_ = std::max(moment, now_ + std::exchange(owed_, 0ns));
  polled_port_.reset();
  while (vga_.next_retrace() <= now_) Refresh();
}

void Machine::Refresh() {
  if (sound_card_) {
    const std::vector<std::uint8_t> samples = sound_card_->TakeSamples();
    samples.empty() ? host_.FinishSound() : host_.Play(samples);
  }
  host_.Show(vga_.image(), vga_.next_retrace());
  vga_.StartRetrace();
}

void Machine::CollectKeys() {
  for (const Key key : host_.TakeKeys()) keys_.push_back(key);
}

Key Machine::TakeKey() {
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

MachineTime Machine::NextStatusChange(Port port) const {
  if (port == Port::kInputStatus) return vga_.NextStatusChange(now_);
  if (port == Port::kDspWrite && sound_card_) return sound_card_->busy_until();
  return now_;
}
