/*
 * Lists the effects to test and runs a program up to and through one of them. RunEffect hooks into
 * the host's look callback: the first looks type the way in, and the later ones are passed on to
 * the caller as frame numbers. The caller ends the run by returning false.
 */
#include "tests/support/effects.h"

#include <stdexcept>

const std::vector<Effect>& AllEffects() {
  // Static, so the references that both functions hand out stay valid for the whole test run.
  static const std::vector<Effect> kEffects = {
      {"GYROSCAN", "GYROSCAN", {}, 100},
      {"LENSPIN", "LENSPIN", {"2\r"}, 100},
      {"LENSPIN_vsync", "LENSPIN", {"1\r"}, 70},
      {"TWIRLS", "TWIRLS", {"0\r"}, 100},
      {"TWIRLS_vsync", "TWIRLS", {"1\r"}, 70},
      {"KALEIDOS", "KALEIDOS", {}, 100},
      {"GOOWARPS", "GOOWARPS", {}, 70},
      {"RIPPLERS", "RIPPLERS", {}, 100},
      {"WOBBLERS", "WOBBLERS", {}, 70},
      {"NEBULOUS", "NEBULOUS", {}, 70},
      {"LAVALENS", "LAVALENS", {}, 100},
      {"GELFLOWS", "GELFLOWS", {}, 100},
      {"QUARTETS_1", "QUARTETS", {}, 70},
      {"QUARTETS_2", "QUARTETS", {" "}, 70},
      {"QUARTETS_3", "QUARTETS", {" ", " "}, 70},
      {"QUARTETS_4", "QUARTETS", {" ", " ", " "}, 70},
      {"BANDWAVE", "BANDWAVE", {" "}, 70},
      {"FLAMEBOX", "FLAMEBOX", {}, 100},
      {"INFERNO", "INFERNO", {}, 70},
      {"EMBOSSER", "EMBOSSER", {"2\r"}, 100},
      {"SWIRLPOT", "SWIRLPOT", {}, 100},
      {"RINGTUBE", "RINGTUBE", {}, 100},
      {"BEACONER", "BEACONER", {}, 100},
      {"ORBITALS_dots", "ORBITALS", {}, 60, /*tests_key_before_frame=*/false},
      {"ORBITALS_balls", "ORBITALS", {" "}, 70, /*tests_key_before_frame=*/false},
      {"SHOWREEL_1", "SHOWREEL", {}, 70},
      {"SHOWREEL_2", "SHOWREEL", {" "}, 70},
      {"SHOWREEL_3", "SHOWREEL", {" ", " "}, 100},
      {"SHOWREEL_4", "SHOWREEL", {" ", " ", " "}, 70},
      {"SHOWREEL_5", "SHOWREEL", {" ", " ", " ", " "}, 100},
  };
  return kEffects;
}

const Effect& FindEffect(const std::string& name) {
  for (const Effect& effect : AllEffects()) {
    if (effect.name == name) return effect;
  }
  throw std::invalid_argument("no effect " + name);
}

int RunEffect(ScriptedPc& pc, const Effect& effect, const std::function<bool(int)>& after_frame) {
  const int looks_on_the_way = effect.way_in.size();
  // This refers to locals and arguments, so it may be called only while Run below is at work.
  pc.on_look = [&](int look) {
    if (look <= looks_on_the_way) pc.Type(effect.way_in[look - 1]);
    // An effect that tests for a key before it draws has one look with no frame behind it. LENSPIN
    // types its answer at look 1, gives frame 0 at look 2, which is not reported, and frame 1 at
    // look 3. For ORBITALS_dots, frame and look are the same.
    const int frame = look - looks_on_the_way - effect.tests_key_before_frame;
    if (frame >= 1 && !after_frame(frame)) throw SwitchedOff();
  };
  return pc.Run(effect.program);
}
