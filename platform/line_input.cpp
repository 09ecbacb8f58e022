/*
 * Reads a number from the keyboard by looping over three steps: ReadLine edits and echoes a line,
 * ParseNumber turns it into a double or rejects it, and the range check guards the rounding to 16
 * bits.
 */
#include "platform/line_input.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr int kLongestLine = 255;

std::string ReadLine(Machine& pc) {
  TextConsole& console = pc.console();
  std::string line;
  while (true) {
    console.ShowCursor();
    const char typed = pc.ReadKey().character;
    console.HideCursor();

    if (typed == kEnter) {
      console.PrintLine();
      return line;
    }
    // With an empty line a backspace falls through to the next test, which drops it as
    // unprintable.
    if (typed == kBackspace && !line.empty()) {
      line.pop_back();
      console.EraseLastCharacter();
    } else if (IsPrintable(typed) && line.size() < kLongestLine) {
      line += typed;
      console.Print({&typed, 1});
    }
  }
}

std::optional<double> ParseNumber(std::string line) {
  // For an empty or blank line the search gives npos, and npos + 1 wraps to 0, so everything is
  // erased. strtod then returns 0 with `rest` at the terminator, which counts as a valid 0.
  line.erase(line.find_last_not_of(' ') + 1);
  // Left to itself, strtod would also take "inf", "nan" and "0x10".
  if (line.find_first_not_of(" +-.0123456789Ee") != std::string::npos) return std::nullopt;
  char* rest = nullptr;
  const double number = std::strtod(line.c_str(), &rest);
  if (*rest != '\0') return std::nullopt;
  return number;
}

// A half goes to the even neighbour, which is inside the range at one end only.
bool RoundsInto16Bits(double number) { return number >= -32768.5 && number < 32767.5; }

}  // namespace

Int16 ReadNumberLine(Machine& pc, std::string_view prompt) {
  TextConsole& console = pc.console();
  while (true) {
    console.Print(prompt);
    console.Print("? ");
    if (const std::optional<double> number = ParseNumber(ReadLine(pc))) {
      if (RoundsInto16Bits(*number)) return RoundToEven(*number);
      console.PrintLine("Overflow");
    }
    console.PrintLine("Redo from start");
  }
}
