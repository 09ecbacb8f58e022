#pragma once

#include <SDL.h>

#include <vector>

#include "platform/key.h"

// The PC keys that an SDL event stands for. Characters come from the text events, which follow the
// keyboard layout; a key-down event counts only for a key that sends no text.
std::vector<Key> KeysOf(const SDL_Event& event);
