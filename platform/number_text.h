// Numbers as the console prints them: a blank or a minus sign, the digits, and a blank.
#pragma once

#include <string>

std::string NumberText(int value);

// At most seven significant digits: " 33.33333 ", " .5 ", " 1.5E+07 ". The value must be finite.
std::string NumberText(float value);
