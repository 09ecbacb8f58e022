// Text on the screen, in any mode: a grid of cells drawn into video memory on colour 0.
// Printing scrolls the screen before it reaches the grid's last row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display_mode.h"
#include "platform/video_memory.h"

class TextConsole {
 public:
  explicit TextConsole(VideoMemory& video) : video_(video) { Reset(DisplayMode::kText); }

  // Takes on the grid, font and colour of a mode that has just been set.
  void Reset(DisplayMode mode);

  void ClearScreen();
  void SetColour(int colour) { colour_ = colour; }

  // Rows and columns count from 1.
  void MoveCursor(int row, int column);

  // What does not fit goes on at the start of the next row.
  void Print(std::string_view text);
  void PrintLine(std::string_view text = "");

  // For typing. The cursor's mark lasts until something is printed over it or it is hidden.
  void ShowCursor();
  void HideCursor();
  void EraseLastCharacter();

  // What stands on the grid, without the empty ends of its rows and the empty rows at its foot.
  std::string Transcript() const;

 private:
  int columns() const { return rows_.front().size(); }
  int last_printed_row() const { return rows_.size() - 2; }

  void Put(char character);
  void NewLine();
  void ScrollUp();

  VideoMemory& video_;
  const Font* font_;
  std::vector<std::string> rows_;
  Point cursor_;  // In cells, from 0.
  int colour_;
};
