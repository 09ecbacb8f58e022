/*
 * Translates SDL events into PC keys without keeping any state. Text events supply the printable
 * characters, while key-down events go through KeyWithoutText, which answers only for keys it
 * knows to send no text. Keeping the two apart stops one press from counting twice.
 */
#include "platform/sdl/keyboard.h"

#include <optional>
#include <string_view>

namespace {

struct TextlessKey {
  SDL_Keycode code;
  Key key;
  SDL_Keycode keypad_code = SDLK_UNKNOWN;  // Means the same while Num Lock is off.
};

constexpr TextlessKey kTextlessKeys[] = {
    {SDLK_RETURN, {kEnter}},
    {SDLK_KP_ENTER, {kEnter}},
    {SDLK_ESCAPE, {kEscape}},
    {SDLK_BACKSPACE, {kBackspace}},
    {SDLK_TAB, {'\t'}},
    {SDLK_HOME, {0, 71}, SDLK_KP_7},
    {SDLK_UP, {0, 72}, SDLK_KP_8},
    {SDLK_PAGEUP, {0, 73}, SDLK_KP_9},
    {SDLK_LEFT, {0, 75}, SDLK_KP_4},
    {SDLK_RIGHT, {0, 77}, SDLK_KP_6},
    {SDLK_END, {0, 79}, SDLK_KP_1},
    {SDLK_DOWN, {0, 80}, SDLK_KP_2},
    {SDLK_PAGEDOWN, {0, 81}, SDLK_KP_3},
    {SDLK_INSERT, {0, 82}, SDLK_KP_0},
    {SDLK_DELETE, {0, 83}, SDLK_KP_PERIOD},
    {SDLK_F11, {0, 133}},
    {SDLK_F12, {0, 134}},
};

// F1 to F10 follow one another from here, so F10 gives 68; F11 and F12 do not continue the run and
// stand in the table.
constexpr int kF1ScanCode = 59;

std::optional<Key> KeyWithoutText(const SDL_Keysym& pressed) {
  const SDL_Keycode code = pressed.sym;
  // Without this test an unknown key would match the first table entry that has no keypad code,
  // and act as Enter while Num Lock is off.
  if (code == SDLK_UNKNOWN) return std::nullopt;
  if (code >= SDLK_F1 && code <= SDLK_F10) return Key{0, kF1ScanCode + code - SDLK_F1};
  // Ctrl+A gives character 1 and Ctrl+Z gives 26.
  if (code >= SDLK_a && code <= SDLK_z && (pressed.mod & KMOD_CTRL)) {
    return Key{static_cast<char>(code - SDLK_a + 1)};
  }
  const bool num_lock = pressed.mod & KMOD_NUM;
  for (const TextlessKey& known : kTextlessKeys) {
    // With Num Lock on, a keypad digit is left to its text event.
    if (code == known.code || (code == known.keypad_code && !num_lock)) return known.key;
  }
  return std::nullopt;
}

// A character beyond ASCII is one key too, and arrives as a question mark.
std::vector<Key> KeysOfText(std::string_view utf8) {
  std::vector<Key> keys;
  for (const unsigned char byte : utf8) {
    // UTF-8 continuation bytes have the top bits 10. Skipping them leaves one key per character:
    // the bytes C3 A9 give a single '?'.
    const bool continues_character = (byte & 0xC0) == 0x80;
    if (!continues_character) keys.push_back({byte < 0x80 ? static_cast<char>(byte) : '?'});
  }
  return keys;
}

}  // namespace

std::vector<Key> KeysOf(const SDL_Event& event) {
  if (event.type == SDL_TEXTINPUT) return KeysOfText(event.text.text);
  if (event.type == SDL_KEYDOWN) {
    if (const std::optional<Key> key = KeyWithoutText(event.key.keysym)) return {*key};
  }
  return {};
}
