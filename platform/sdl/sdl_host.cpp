/*
 * Show sleeps until the real clock reaches its moment, while Play and FinishSound wait for the
 * sound queue to drain. Both paths take in events, and closing the window there throws SwitchedOff
 * to the caller. OpenSpeaker must come before Play and FinishSound, which rely on speaker_ being
 * set.
 */
#include "platform/sdl/sdl_host.h"

#include <SDL.h>

#include <ctime>

#include "platform/sdl/keyboard.h"
#include "platform/sound_blaster.h"

namespace {

// How far the machine runs ahead of what is heard. A sound starts only once this much is queued.
constexpr int kLeadSamples = kSampleRateHz / 6;
constexpr int kQueueCheckIntervalMs = 8;

}  // namespace

void SdlHost::Show(const ScreenImage& image, MachineTime due) {
  pacer_.WaitUntil(due);
  TakeEvents();
  window_.Show(image);
}

std::chrono::milliseconds SdlHost::TimeOfDay() {
  using namespace std::chrono;
  const auto now = floor<milliseconds>(system_clock::now());
  // The calendar fields stop at whole seconds, so the milliseconds are split off here and added
  // back at the end.
  const auto whole_second = floor<seconds>(now);
  const std::time_t calendar_time = system_clock::to_time_t(whole_second);
  std::tm local = {};
  localtime_r(&calendar_time, &local);
  return hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec) +
         (now - whole_second);
}

void SdlHost::Play(std::span<const std::uint8_t> samples) {
  speaker_->Queue(samples);
  // The lead is 44,100 / 6 = 7,350 samples, so a sound no longer than that is first heard in
  // FinishSound.
  if (speaker_->queued_samples() > kLeadSamples) PlayDownTo(kLeadSamples);
  // The wait went by the device's clock, so the pacer must take its bearings afresh.
  pacer_.Restart();
}

void SdlHost::FinishSound() {
  if (speaker_->queued_samples() > 0) {
    PlayDownTo(0);
    pacer_.Restart();
  }
  speaker_->Stop();
}

void SdlHost::PlayDownTo(int queued_samples) {
  speaker_->Start();
  while (speaker_->queued_samples() > queued_samples) {
    SDL_Delay(kQueueCheckIntervalMs);
    TakeEvents();
  }
}

void SdlHost::TakeEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) throw SwitchedOff();
    if (event.type == SDL_WINDOWEVENT) window_.Invalidate();
    for (const Key key : KeysOf(event)) keys_.push_back(key);
  }
}
