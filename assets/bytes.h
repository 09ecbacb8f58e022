#pragma once

#include <cstdint>
#include <vector>

// The content of a data file.
using Bytes = std::vector<std::uint8_t>;
