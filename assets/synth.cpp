#include "assets/synth.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr double kLoudness = 0.3;  // Root mean square of the loudest stretch, of full scale.
constexpr double kStretchS = 0.2;
constexpr double kFadeShare = 0.12;
constexpr int kSilence = 128;
constexpr int kFullScale = 124;

Bytes WavHeader(int rate_hz, int samples) {
  Bytes header;
  const auto text = [&](std::string_view letters) {
    for (const char letter : letters) header.push_back(letter);
  };
  const auto number = [&](int bytes, int value) {
    for (int byte = 0; byte < bytes; ++byte) header.push_back(value >> 8 * byte);
  };
  text("RIFF");
  number(4, 36 + samples);
  text("WAVEfmt ");
  number(4, 16);       // Bytes of format.
  number(2, 1);        // Plain samples.
  number(2, 1);        // Channels.
  number(4, rate_hz);  // Samples a second.
  number(4, rate_hz);  // Bytes a second.
  number(2, 1);        // Bytes a sample.
  number(2, 8);        // Bits a sample.
  text("data");
  number(4, samples);
  return header;
}

}  // namespace

// A state-variable filter in its trapezoidal form, which stays stable while the centre glides.
double Resonator::Filter(double input, double centre_hz) {
  const double gain = std::tan(std::numbers::pi * centre_hz / rate_hz_);
  const double band = (band_ + gain * (input - low_)) / (1 + gain * (gain + damping_));
  low_ += 2 * gain * band;
  band_ = 2 * band - band_;
  return damping_ * band;
}

Track& Track::Add(const std::function<double(double time)>& sound, double start_s) {
  const int start = start_s * rate_hz_;
  for (int i = start; i < std::ssize(samples_); ++i) {
    samples_[i] += sound(static_cast<double>(i - start) / rate_hz_);
  }
  return *this;
}

Track& Track::Echo(double delay_s, double feedback) {
  const int delay = delay_s * rate_hz_;
  for (int i = delay; i < std::ssize(samples_); ++i) samples_[i] += feedback * samples_[i - delay];
  return *this;
}

Bytes Track::WavFile() const {
  const int count = samples_.size() / 2 * 2;  // A WAV's chunks have even sizes.
  const double gain = kLoudness / LoudestStretch();
  Bytes file = WavHeader(rate_hz_, count);
  for (int i = 0; i < count; ++i) {
    const double fade = std::min((count - 1 - i) / (kFadeShare * count), 1.0);
    // tanh rounds off the peaks that would clip.
    file.push_back(kSilence + std::lround(kFullScale * fade * std::tanh(gain * samples_[i])));
  }
  return file;
}

double Track::LoudestStretch() const {
  const int length = kStretchS * rate_hz_;
  double energy = 0;
  double most_energy = 0;
  for (int i = 0; i < std::ssize(samples_); ++i) {
    energy += std::pow(samples_[i], 2) - (i < length ? 0 : std::pow(samples_[i - length], 2));
    most_energy = std::max(most_energy, energy);
  }
  return std::sqrt(most_energy / length);
}
