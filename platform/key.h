// A key press as programs see it: one character, or 0 and a scan code for a key that has none.
#pragma once

struct Key {
  char character = 0;
  int scan_code = 0;

  // The character, with a small letter made a capital.
  constexpr char Capital() const {
    return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
  }
};

inline constexpr char kBackspace = '\b';
inline constexpr char kEnter = '\r';
inline constexpr char kEscape = 27;
