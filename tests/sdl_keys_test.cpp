/*
 * Tests how SDL events turn into keys. Printable characters come from text events, while a
 * key-down event gives a control character, a scan code or nothing, so that a press of Q is not
 * counted twice.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/keyboard.h"

namespace {

SDL_Event KeyDown(SDL_Keycode code, int modifiers = 0) {
  SDL_Event event = {.key = {}};
  event.key.type = SDL_KEYDOWN;
  event.key.keysym.sym = code;
  event.key.keysym.mod = modifiers;
  return event;
}

SDL_Event Text(const char* utf8) {
  SDL_Event event = {.text = {}};
  event.text.type = SDL_TEXTINPUT;
  SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
  return event;
}

// The euro sign is three bytes long but gives one question mark. The keypad's 8 is an arrow,
// except with Num Lock on, when its key-down event gives nothing.
TEST(SdlKeys, EachPressGivesOneKeyAndAModifierNone) {
  // A scan code is written in angle brackets.
  const std::pair<SDL_Event, const char*> cases[] = {
      {KeyDown(SDLK_q), ""},
      {Text("Q"), "Q"},
      {Text("a€b"), "a?b"},
      {KeyDown(SDLK_LSHIFT), ""},
      {KeyDown(SDLK_LCTRL, KMOD_LCTRL), ""},
      {KeyDown(SDLK_UNKNOWN), ""},
      {KeyDown(SDLK_c, KMOD_LCTRL), "\3"},
      {KeyDown(SDLK_RETURN), "\r"},
      {KeyDown(SDLK_F10), "<68>"},
      {KeyDown(SDLK_KP_8), "<72>"},
      {KeyDown(SDLK_KP_8, KMOD_NUM), ""},
  };
  for (const auto& [event, expected] : cases) {
    std::string keys;
    for (const Key key : KeysOf(event)) {
      keys +=
          key.character ? std::string{key.character} : '<' + std::to_string(key.scan_code) + '>';
    }
    EXPECT_EQ(keys, expected);
  }
}

}  // namespace
