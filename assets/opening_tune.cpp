// TOOT's music: two bars for bells, plucked strings and bass, which come home to a ringing chord.

#include <array>

#include "assets/artwork.h"
#include "assets/synth.h"

namespace {

constexpr int kRateHz = 22'050;
constexpr double kLengthS = 6.125;  // Just over the 135,000 bytes that TOOT plays.
constexpr double kStepS = 0.23;     // A quaver.

// Pitches are in semitones above middle C.
struct Note {
  double step;
  int pitch;
};

struct Chord {
  double step;
  int bass;
  std::array<int, 4> strings;
};

constexpr Note kMelody[] = {
    {0, 14}, {1.5, 18}, {2, 21},  {3, 18},  {4, 23},  {5.5, 21}, {6, 18},  {7, 14},  {8, 16},
    {9, 19}, {10, 23},  {11, 26}, {12, 25}, {13, 21}, {14, 16},  {15, 25}, {16, 26},
};

// D, B minor, E minor, A.
constexpr Chord kChords[] = {
    {0, -10, {2, 6, 9, 6}},
    {4, -13, {-1, 2, 6, 2}},
    {8, -8, {4, 7, 11, 7}},
    {12, -15, {1, 4, 7, 9}},
};
constexpr Chord kLastChord = {16, -10, {2, 9, 14, 18}};

double PitchHz(int pitch) { return 440 * std::exp2((pitch - 9) / 12.0); }

// One sine bends the phase of another, less and less, so the note starts bright and mellows.
struct Instrument {
  double volume;
  double decay_s;
  double overtone;  // The bending sine's pitch, as a multiple of the note's.
  double brightness;
};

constexpr Instrument kBell = {1, 0.3, 3, 0.17};
constexpr Instrument kString = {0.55, 0.35, 1, 0.3};
constexpr Instrument kBass = {0.8, 0.55, 2, 0.15};

void Play(Track& track, const Instrument& instrument, Note note, double sustain = 1) {
  const auto sound = [&](double time) {
    const double cycles = PitchHz(note.pitch) * time;
    const double bend = instrument.brightness * std::exp(-time / instrument.decay_s) *
                        Sine(instrument.overtone * cycles);
    return instrument.volume * Strike(time, sustain * instrument.decay_s) * Sine(cycles + bend);
  };
  track.Add(sound, note.step * kStepS);
}

}  // namespace

Bytes OpeningTune() {
  Track track(kRateHz, kLengthS);
  for (const Note& note : kMelody) Play(track, kBell, note);
  for (const Chord& chord : kChords) {
    double step = chord.step;
    Play(track, kBass, {step, chord.bass});
    for (const int pitch : chord.strings) Play(track, kString, {step++, pitch});
  }

  double step = kLastChord.step;
  Play(track, kBass, {step, kLastChord.bass});
  for (const int pitch : kLastChord.strings) Play(track, kString, {step += 0.25, pitch}, 1.8);
  return track.Echo(1.5 * kStepS, 0.22).WavFile();
}
