#pragma once

#include <string>

// Thrown to stop a program with a report on the screen and exit code 1.
struct RuntimeError {
  std::string text;
  std::string file_name = {};  // The data file to blame, if there is one.
};
