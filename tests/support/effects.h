// Every frame loop of the pack, and how to get to it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/scripted_pc.h"

struct Effect {
  std::string name;
  std::string program;
  std::vector<std::string> way_in;  // Typed one for each look, from the first.
  int frames_per_second;
  bool tests_key_before_frame = true;
};

const std::vector<Effect>& AllEffects();
const Effect& FindEffect(const std::string& name);

// Calls after_frame(1), (2), ... as frames are drawn, until it returns false. Gives the exit code.
int RunEffect(ScriptedPc& pc, const Effect& effect, const std::function<bool(int)>& after_frame);
