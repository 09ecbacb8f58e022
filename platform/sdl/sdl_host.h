// The host for people. The real clock sets the machine's pace, except while a sound plays: then the
// sound device does, for its clock runs a little differently and it must never run dry.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "platform/sdl/library.h"
#include "platform/sdl/pacer.h"
#include "platform/sdl/speaker.h"
#include "platform/sdl/window.h"

class SdlHost : public Host {
 public:
  explicit SdlHost(const std::string& title) : window_(title) {}

  void Show(const ScreenImage& image, MachineTime due) override;
  std::vector<Key> TakeKeys() override { return std::exchange(keys_, {}); }
  std::chrono::milliseconds TimeOfDay() override;
  bool OpenSpeaker() override { return speaker_.emplace().is_open(); }
  void Play(std::span<const std::uint8_t> samples) override;
  void FinishSound() override;

 private:
  void PlayDownTo(int queued_samples);
  void TakeEvents();

  SdlLibrary library_;
  Window window_;
  std::optional<Speaker> speaker_;
  Pacer pacer_;
  std::vector<Key> keys_;
};
