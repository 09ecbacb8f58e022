// A small synthesiser. A sound is a formula of the time in seconds; these are its parts.
#pragma once

#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

#include "assets/bytes.h"

inline double Sine(double cycles) { return std::sin(2 * std::numbers::pi * cycles); }

// Struck at time 0: up in two milliseconds, then down by 63% every `decay_s`.
inline double Strike(double time, double decay_s) {
  return time < 0 ? 0 : (1 - std::exp(-time / 0.002)) * std::exp(-time / decay_s);
}

// Rises and falls once between 0 and `length_s`, with its peak in the first third.
inline double Swell(double time, double length_s) {
  return time < 0 || time > length_s ? 0 : Sine(std::pow(time / length_s, 0.55) / 2);
}

// These three have a memory: call them once for each sample.

class Oscillator {
 public:
  explicit Oscillator(int rate_hz) : rate_hz_(rate_hz) {}

  // The cycles gone by, at a pitch that may glide.
  double Advance(double pitch_hz) { return cycles_ += pitch_hz / rate_hz_; }
  double Saw(double pitch_hz) { return 2 * std::remainder(Advance(pitch_hz), 1.0); }

 private:
  int rate_hz_;
  double cycles_ = 0;
};

class Noise {
 public:
  double Next() { return 2.0 * generator_() / generator_.max() - 1; }

 private:
  std::mt19937 generator_;
};

// Passes a band of frequencies, as a throat or a barrel does. A high `sharpness` narrows the band.
class Resonator {
 public:
  Resonator(int rate_hz, double sharpness) : rate_hz_(rate_hz), damping_(1 / sharpness) {}

  double Filter(double input, double centre_hz);

 private:
  int rate_hz_;
  double damping_;
  double band_ = 0;
  double low_ = 0;
};

class Track {
 public:
  Track(int rate_hz, double length_s) : rate_hz_(rate_hz), samples_(rate_hz * length_s) {}

  // Mixes in a sound, whose own time begins at `start_s`.
  Track& Add(const std::function<double(double time)>& sound, double start_s = 0);
  Track& Echo(double delay_s, double feedback);

  // Unsigned 8-bit mono, as loud as every other track, and faded out at its end.
  Bytes WavFile() const;

 private:
  double LoudestStretch() const;

  int rate_hz_;
  std::vector<double> samples_;
};
