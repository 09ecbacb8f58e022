// Starting and stopping SDL.
#pragma once

// SDL with its video running. Throws std::runtime_error where there is no display.
class SdlLibrary {
 public:
  SdlLibrary();
  ~SdlLibrary();
  SdlLibrary(const SdlLibrary&) = delete;
  SdlLibrary& operator=(const SdlLibrary&) = delete;
};

// While this lives, standard error goes nowhere. SDL tries one driver after another, and the
// libraries behind those that fail complain there in words that mean nothing to a user.
class MutedStandardError {
 public:
  MutedStandardError();
  ~MutedStandardError();
  MutedStandardError(const MutedStandardError&) = delete;
  MutedStandardError& operator=(const MutedStandardError&) = delete;

 private:
  int saved_descriptor_;
};
