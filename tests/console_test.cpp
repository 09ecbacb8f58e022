/*
 * Checks what the console prints and what it reads: the form of numbers, wrapping and scrolling,
 * the shapes of the fonts and the prompt for a number. The prompt tests queue keys on a scripted
 * machine before the call, then compare the number returned, the transcript or a pixel of the
 * screen.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/line_input.h"
#include "platform/number_text.h"
#include "tests/support/scripted_pc.h"
#include "tests/support/test_data.h"

namespace {

TEST(NumberText, HasASignPlaceSevenDigitsAndABlank) {
  EXPECT_EQ(NumberText(0), " 0 ");
  EXPECT_EQ(NumberText(-2147483647 - 1), "-2147483648 ");

  // Seven digits are the limit before and after the point. So 9999999 is written out but 1.5e7
  // takes an exponent, and .0000001 fits while 1.5E-07 would need an eighth decimal.
  const std::pair<float, const char*> singles[] = {
      {0, " 0 "},
      {2500, " 2500 "},
      {100 / 3.0f, " 33.33333 "},
      {-0.5f, "-.5 "},
      {1234566.5f, " 1234567 "},
      {9999999, " 9999999 "},
      {1.5e7f, " 1.5E+07 "},
      {0.01f, " .01 "},
      {1e-7f, " .0000001 "},
      {1.5e-7f, " 1.5E-07 "},
      {0.1f / 3, " 3.333334E-02 "},
      {1e30f, " 1E+30 "},
  };
  for (const auto& [value, text] : singles) EXPECT_EQ(NumberText(value), text);
}

TEST(TextConsole, WrapsAndScrollsBothTextAndPixels) {
  ScriptedPc scrolled;
  ScriptedPc direct;
  for (ScriptedPc* pc : {&scrolled, &direct}) pc->machine.SetDisplayMode(DisplayMode::k16Colours);

  scrolled.machine.console().PrintLine("lost");
  scrolled.machine.console().PrintLine("kept");
  // Columns 78 to 80 take "abc", and "de" wraps. Below row 29 that scrolls the screen by one:
  // "lost" leaves at the top and "abc" ends up in row 28.
  scrolled.machine.console().MoveCursor(29, 78);
  scrolled.machine.console().Print("abcde");

  // The second machine prints the same final picture in place, without scrolling, so equal
  // checksums mean that the pixels moved along with the text.
  direct.machine.console().Print("kept");
  direct.machine.console().MoveCursor(28, 78);
  direct.machine.console().Print("abcde");

  EXPECT_EQ(scrolled.machine.console().Transcript(),
            "kept" + std::string(27, '\n') + std::string(77, ' ') + "abc\nde\n");
  EXPECT_EQ(Checksum(scrolled.machine.video().pixels()), Checksum(direct.machine.video().pixels()));
}

TEST(Fonts, EveryCharacterHasAShapeOfItsOwn) {
  for (const Font* font : {&kFont8x8, &kFont8x16}) {
    std::set<std::vector<bool>> shapes;
    for (char character = ' '; IsPrintable(character); ++character) {
      std::vector<bool> shape;
      for (int y = 0; y < font->height; ++y) {
        for (int x = 0; x < Font::kWidth; ++x) shape.push_back(font->IsInk(character, x, y));
      }
      // The set refuses a shape it already holds. The space goes in first, so a character without
      // any ink fails too.
      EXPECT_TRUE(shapes.insert(shape).second) << character;
    }
  }
}

TEST(ReadNumberLine, TakesOneNumber) {
  // Halves round to the even neighbour, and the 16-bit range applies after rounding, so 32767.4
  // and -32768.5 still pass. In the last entry the rubout on an empty line, the tab and the escape
  // do nothing; its literal is split because "\x1b2" would be read as one longer hex escape.
  const std::pair<std::string, int> answers[] = {
      {"  -12 ", -12},
      {"+7", 7},
      {"", 0},
      {"   ", 0},
      {"2.5", 2},
      {"3.5", 4},
      {".6", 1},
      {"1e2", 100},
      {"1e-999", 0},
      {"32767.4", 32767},
      {"-32768.5", -32768},
      {"\b\b1x\b\t\x1b"
       "2",
       12},
  };
  for (const auto& [typed, number] : answers) {
    ScriptedPc pc;
    pc.Type(typed + '\r');
    EXPECT_EQ(ReadNumberLine(pc.machine, "N"), number) << typed;
  }
}

TEST(ReadNumberLine, AsksAgainAfterAnythingElse) {
  const std::pair<std::string, std::string> answers[] = {
      {"abc", ""},
      {"1 2", ""},
      {"1,2", ""},
      {"-", ""},
      {"1e", ""},
      {"nan", ""},
      {"0x10", ""},
      {"32767.5", "Overflow\n"},
      {"-32769", "Overflow\n"},
      {"1e999", "Overflow\n"},
  };
  for (const auto& [typed, complaint] : answers) {
    ScriptedPc pc;
    // The second line, 5, is a valid answer, so the repeated prompt comes to an end.
    pc.Type(typed + "\r5\r");
    EXPECT_EQ(ReadNumberLine(pc.machine, "N"), 5);
    EXPECT_EQ(pc.machine.console().Transcript(),
              "N? " + typed + '\n' + complaint + "Redo from start\nN? 5\n");
  }
}

TEST(ReadNumberLine, AVeryLongLineCanBeRubbedOutAgainAtTheFootOfTheScreen) {
  ScriptedPc pc;
  pc.machine.console().MoveCursor(24, 1);
  pc.Type(std::string(5000, '9') + std::string(5000, '\b') + "4\r");
  EXPECT_EQ(ReadNumberLine(pc.machine, "N"), 4);
  EXPECT_TRUE(pc.machine.console().Transcript().ends_with("\nN? 4\n"));
}

TEST(ReadNumberLine, ShowsACursorOnlyWhileItWaits) {
  ScriptedPc pc;
  int mark_while_waiting = 0;
  // The prompt "N? " takes three characters of eight pixels, so x = 24 is where the first typed
  // character would go.
  pc.on_look = [&](int) { mark_while_waiting = pc.machine.video().Load(3 * 8, 15); };
  pc.Type("\r");
  ReadNumberLine(pc.machine, "N");
  EXPECT_EQ(mark_while_waiting, 7);
  EXPECT_EQ(pc.machine.video().Load(3 * 8, 15), 0);
}

}  // namespace
