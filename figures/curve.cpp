#include "figures/curve.h"

#include <cmath>

CurveTables::CurveTables() {
  // The angle adds up in single precision, and its small errors show in the tables.
  for (float angle = 0; angle <= 31.4f; angle += 0.02f) {
    x_wave_.push_back(std::floor(70 * std::sin(double{angle})));
    y_wave_.push_back(std::floor(40 * std::cos(double{angle})));
  }
}
