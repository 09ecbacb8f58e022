/*
 * Runs a program and turns each way it can end into output and an exit code. A run-time error is
 * written to the error stream first, then reported on the machine's screen until a key is pressed.
 * SwitchedOff may arrive at any point of this, and skips straight to the transcript.
 */
#include "platform/program.h"

#include <cstdlib>
#include <new>
#include <optional>
#include <string>

#include "platform/palette_ports.h"
#include "platform/runtime_error.h"

namespace {

constexpr int kModuleNameLength = 8;
constexpr int kReportColour = 15;

// SwitchedOff is not caught here, so it passes on to RunProgram.
std::optional<RuntimeError> RunUntilError(const Program& program, Machine& pc) {
  try {
    program.run(pc);
    return std::nullopt;
  } catch (const RuntimeError& error) {
    return error;
  } catch (const std::bad_alloc&) {
    return RuntimeError{"Out of memory"};
  }
}

void ReportRuntimeError(Machine& pc, std::string module, const RuntimeError& error) {
  // The program's own palette may be all black by now.
  WritePaletteEntry(pc, 0, kBlack);
  WritePaletteEntry(pc, kReportColour, kWhite);

  // Pads a short name with blanks and cuts a long one to eight characters.
  module.resize(kModuleNameLength, ' ');
  TextConsole& console = pc.console();
  console.SetColour(kReportColour);
  console.PrintLine();
  console.PrintLine(error.text + " in module " + module + " at address 0000:0000");
  console.PrintLine();
  console.PrintLine("Hit any key to return to system");
  pc.WaitForKey();
}

}  // namespace

int RunProgram(const Program& program, Machine& pc, std::ostream& output, std::ostream& errors) {
  // Declared outside the try block, so that switching off during the report still returns failure.
  std::optional<RuntimeError> error;
  try {
    error = RunUntilError(program, pc);
    if (error) {
      errors << program.name << ": " << error->text << (error->file_name.empty() ? "" : ": ")
             << error->file_name << '\n';
      ReportRuntimeError(pc, std::string(program.name), *error);
    }
    pc.FinishSound();
  } catch (const SwitchedOff&) {
    // As good an end as any other.
  }
  // Does nothing in text mode, which keeps the text for the transcript; after a graphics mode it
  // resets the console.
  pc.SetDisplayMode(DisplayMode::kText);
  output << pc.console().Transcript();
  return error ? EXIT_FAILURE : EXIT_SUCCESS;
}
