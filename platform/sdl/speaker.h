// The sound device, fed through a queue: 44,100 Hz, mono, unsigned 8-bit.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>

class Speaker {
 public:
  Speaker();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  bool is_open() const { return device_ != 0; }

  void Queue(std::span<const std::uint8_t> samples);
  int queued_samples() const { return SDL_GetQueuedAudioSize(device_); }

  // A stopped speaker, which is how it starts, is silent and leaves its queue alone.
  void Start() { SDL_PauseAudioDevice(device_, 0); }
  void Stop() { SDL_PauseAudioDevice(device_, 1); }

 private:
  SDL_AudioDeviceID device_ = 0;
};
