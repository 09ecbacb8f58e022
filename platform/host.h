// All that the machine needs from the world outside it.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/key.h"
#include "platform/machine_time.h"
#include "platform/screen_image.h"

// Thrown from any call of a host to end the program, wherever it is.
struct SwitchedOff {};

class Host {
 public:
  virtual ~Host() = default;

  // Called once per refresh. A host for people waits here until its own clock has reached `due`.
  virtual void Show(const ScreenImage& image, MachineTime due) = 0;

  // The keys pressed since the last call, oldest first.
  virtual std::vector<Key> TakeKeys() = 0;

  // Local time since midnight.
  virtual std::chrono::milliseconds TimeOfDay() = 0;

  // False where there is no sound device; the other two are then never called.
  virtual bool OpenSpeaker() = 0;
  // Adds samples to the sound that is playing, without a gap.
  virtual void Play(std::span<const std::uint8_t> samples) = 0;
  // Ends that sound, if there is one, and returns when all of it has been heard.
  virtual void FinishSound() = 0;
};
