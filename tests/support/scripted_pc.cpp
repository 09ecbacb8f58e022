/*
 * Plays the host to the machine from a script. The machine calls the overrides to show a picture,
 * fetch keys, read the clock or play sound, and they record what happened and call the script's
 * callbacks. Time moves only when a picture is shown.
 */
#include "tests/support/scripted_pc.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "tests/support/all_programs.h"

using namespace std::chrono_literals;

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "scripted-pc-XXXXXX";
  // mkdtemp writes the name it has chosen over the X's, so path_ is set after the call.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

void TemporaryFolder::Write(const std::string& name, const Bytes& bytes) const {
  std::ofstream(path_ / name, std::ios::binary) << std::string(bytes.begin(), bytes.end());
}

int ScriptedPc::Run(std::string_view program_name) {
  for (const Program& program : kAllPrograms) {
    if (program.name == program_name) return RunProgram(program, machine, output, errors);
  }
  throw std::invalid_argument("no program " + std::string(program_name));
}

void ScriptedPc::Type(std::string_view text) {
  for (const char character : text) Press({character});
}

void ScriptedPc::CopyFilesFrom(const std::filesystem::path& folder) {
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().has_extension()) std::filesystem::copy(file, program_folder.path());
  }
}

void ScriptedPc::Show(const ScreenImage& image, MachineTime due) {
  if (due > 1h) throw std::runtime_error("the program does not end");
  // Time and count are set before the callback, so that it sees those of its own picture.
  time = due;
  ++refreshes;
  on_refresh(image);
}

std::vector<Key> ScriptedPc::TakeKeys() {
  // The callback comes first, so keys that it types arrive at this same look, ahead of those in
  // keys_at_look.
  on_look(++looks);
  if (keys_at_look.contains(looks)) Type(keys_at_look[looks]);
  return std::exchange(typed_, {});
}

std::chrono::milliseconds ScriptedPc::TimeOfDay() {
  const auto passed = std::chrono::floor<std::chrono::milliseconds>(clock_runs ? time : 0ns);
  // The clock wraps at midnight: five seconds after 24h - 3s it reads 2 seconds.
  return (start_of_clock + passed) % 24h;
}

bool ScriptedPc::OpenSpeaker() {
  speaker_opened = true;
  return has_speaker;
}

void ScriptedPc::Play(std::span<const std::uint8_t> samples) {
  playing_.insert(playing_.end(), samples.begin(), samples.end());
}

void ScriptedPc::FinishSound() {
  if (playing_.empty()) return;
  // The sound joins the list after the callback, which therefore still sees the earlier ones only.
  on_sound_ending();
  sounds.push_back(std::exchange(playing_, {}));
}
