/*
 * Connects a program to an SDL window, the data folders and the standard streams, and turns a
 * standard exception, such as one from a failed start of the host, into a message and a failure
 * code.
 */
#include "platform/sdl/desktop.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/sdl/sdl_host.h"

namespace {

// The current directory, then the program's own.
std::vector<std::filesystem::path> DataFolders() {
  const std::unique_ptr<char, decltype(&SDL_free)> own_folder(SDL_GetBasePath(), SDL_free);
  if (!own_folder) return {"."};
  return {".", own_folder.get()};
}

}  // namespace

int RunOnDesktop(const Program& program) {
  try {
    // Declared before the machine, which keeps a reference to it, and so destroyed after it.
    SdlHost host{std::string(program.name)};
    Machine pc(host, Disk(DataFolders(), std::cerr));
    return RunProgram(program, pc, std::cout, std::cerr);
  } catch (const std::exception& failure) {
    std::cerr << program.name << ": " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
