// The machine on a host that follows a script and never sleeps, with two empty folders for its
// files. A whole program runs on it in a moment, and the same every time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "platform/machine.h"

using Bytes = std::vector<std::uint8_t>;

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder() { std::filesystem::remove_all(path_); }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void Write(const std::string& name, const Bytes& bytes) const;

 private:
  std::filesystem::path path_;
};

class ScriptedPc : private Host {
 public:
  // Gives the exit code. Throws if the program still runs after an hour of machine time.
  int Run(std::string_view program_name);

  // The keys arrive at the machine's next look.
  void Type(std::string_view text);
  void Press(Key key) { typed_.push_back(key); }

  void CopyFilesFrom(const std::filesystem::path& folder);

  // The script. The machine looks for keys once in each key test and, in a wait, once per refresh;
  // the first look is number 1. A callback may throw SwitchedOff.
  std::map<int, std::string> keys_at_look;
  std::function<void(int look)> on_look = [](int) {};
  std::function<void(const ScreenImage&)> on_refresh = [](const ScreenImage&) {};
  // While the machine, which runs ahead of the speaker, waits for the end of a sound to be heard.
  std::function<void()> on_sound_ending = [] {};
  std::chrono::milliseconds start_of_clock = std::chrono::hours(12);
  bool clock_runs = false;
  bool has_speaker = true;

  // What has happened.
  int looks = 0;
  int refreshes = 0;
  MachineTime time{0};  // Of the last refresh.
  bool speaker_opened = false;
  std::vector<Bytes> sounds;  // Those finished, each played without a gap.
  std::ostringstream output;
  std::ostringstream errors;

  TemporaryFolder current_folder;
  TemporaryFolder program_folder;
  Machine machine{*this, Disk({current_folder.path(), program_folder.path()}, errors)};

 private:
  void Show(const ScreenImage& image, MachineTime due) override;
  std::vector<Key> TakeKeys() override;
  std::chrono::milliseconds TimeOfDay() override;
  bool OpenSpeaker() override;
  void Play(std::span<const std::uint8_t> samples) override;
  void FinishSound() override;

  std::vector<Key> typed_;
  Bytes playing_;
};
