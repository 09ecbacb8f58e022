// TOOT's six sound effects.

#include "assets/artwork.h"
#include "assets/synth.h"

namespace {

constexpr int kRateHz = 11'025;

// Metal on metal.
auto Clack(double pitch_hz, double volume) {
  return [=, noise = Noise(), metal = Resonator(kRateHz, 5)](double time) mutable {
    const double ring =
        2.5 * metal.Filter(noise.Next(), pitch_hz) + 0.4 * Sine(pitch_hz / 5 * time);
    return volume * Strike(time, 0.018) * ring;
  };
}

// A buzz and some breath, shaped into a vowel by two resonances.
class Throat {
 public:
  double Voice(double pitch_hz, double breath, double low_hz, double high_hz) {
    const double buzz = cords_.Saw(pitch_hz * (1 + 0.3 * noise_.Next()));
    const double source = buzz + breath * noise_.Next();
    return low_.Filter(source, low_hz) + 0.8 * high_.Filter(source, high_hz);
  }

 private:
  Oscillator cords_{kRateHz};
  Noise noise_;
  Resonator low_{kRateHz, 3.5};
  Resonator high_{kRateHz, 6};
};

}  // namespace

// A latch, a charging whine and two bright pips.
Bytes ReadySignal() {
  Oscillator coil(kRateHz);
  const auto charge = [&](double time) {
    const double cycles = coil.Advance(160 * std::exp2(std::min(time, 0.55) * 4.5));
    return 0.6 * Swell(0.55 - time, 0.55) * Sine(cycles + 0.15 * Sine(2 * cycles));
  };
  const auto pip = [](double pitch_hz, double decay_s) {
    return [=](double time) {
      return Strike(time, decay_s) * (Sine(pitch_hz * time) + 0.3 * Sine(2 * pitch_hz * time));
    };
  };
  Track track(kRateHz, 1.4);
  track.Add(Clack(1500, 1)).Add(charge, 0.06).Add(pip(880, 0.06), 0.64).Add(pip(1320, 0.16), 0.78);
  return track.WavFile();
}

// A falling zap that is over within the first 1000 bytes, and then its sizzling echoes.
Bytes PlasmaShot() {
  constexpr double kShotS = 0.085;
  Oscillator beam(kRateHz);
  const auto zap = [&](double time) {
    const double cycles = beam.Advance(180 + 2200 * std::exp(-time / 0.024));
    return Swell(time, kShotS) * Sine(cycles + 0.25 * Sine(cycles / 2));
  };
  Noise noise;
  Resonator air(kRateHz, 6);
  const auto sizzle = [&](double time) {
    return 0.5 * Strike(time, 0.14) * air.Filter(noise.Next(), 600 + 2600 * std::exp(-time / 0.2));
  };
  return Track(kRateHz, 0.7).Add(zap).Echo(0.11, 0.42).Add(sizzle, 0.095).WavFile();
}

// Deep and rattling; the jaw opens and shuts.
Bytes DemonGrowl() {
  Throat throat;
  const auto growl = [&](double time) {
    const double jaw = Swell(time, 1.3);
    const double rattle = 0.7 + 0.3 * Sine(27 * time + 0.4 * Sine(3 * time));
    return jaw * rattle * throat.Voice(52 + 36 * jaw, 0.5, 260 + 380 * jaw, 750 + 400 * jaw);
  };
  return Track(kRateHz, 1.55).Add(growl).Echo(0.07, 0.3).WavFile();
}

// A high, quavering cry that turns into a hiss.
Bytes CreatureShriek() {
  Throat throat;
  const auto shriek = [&](double time) {
    const double effort = Swell(time, 1);
    const double pitch_hz = (330 + 330 * effort) * (1 + 0.05 * Sine(13 * time));
    return effort *
           throat.Voice(pitch_hz, 0.2 + 2 * time * time, 900 + 500 * effort, 3100 - 700 * time);
  };
  return Track(kRateHz, 1.2).Add(shriek).Echo(0.05, 0.25).WavFile();
}

// The crack, the boom, and the pump going back and forth.
Bytes ShotgunBlast() {
  Noise noise;
  Resonator barrel(kRateHz, 0.7);
  Oscillator thump(kRateHz);
  const auto blast = [&](double time) {
    const double hiss = noise.Next();
    return Strike(time, 0.025) * hiss +
           Strike(time, 0.15) * 2.4 * barrel.Filter(hiss, 170 + 1500 * std::exp(-time / 0.07)) +
           Strike(time, 0.09) * Sine(thump.Advance(50 + 110 * std::exp(-time / 0.04)));
  };
  Track track(kRateHz, 1.0);
  track.Add(blast).Echo(0.09, 0.25).Add(Clack(1300, 0.9), 0.58).Add(Clack(2100, 1.1), 0.76);
  return track.WavFile();
}

// The same creature's cry sinks into a gurgle, and it hits the ground.
Bytes CreatureDeath() {
  Throat throat;
  const auto wail = [&](double time) {
    const double life = std::exp(-time / 0.6);
    const double gurgle = 1 - (1 - life) * 0.5 * (1 + Sine(16 * time - 2.5 * time * time));
    const double pitch_hz = (45 + 560 * life) * (1 + 0.07 * Sine(9 * time));
    return Swell(time, 1.45) * gurgle *
           throat.Voice(pitch_hz, 0.3, 280 + 950 * life, 700 + 2100 * life);
  };
  Noise noise;
  Resonator ground(kRateHz, 1.5);
  const auto fall = [&](double time) {
    const double splash = ground.Filter(noise.Next(), 200 + 1300 * std::exp(-time / 0.06));
    return Strike(time, 0.1) * (splash + 0.35 * Sine(65 * time));
  };
  return Track(kRateHz, 2.0).Add(wail).Add(fall, 1.42).Echo(0.08, 0.25).WavFile();
}
