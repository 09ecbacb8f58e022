/*
 * Keeps every character twice, as pixels in video memory and as text in rows_. Put writes both at
 * the cursor, and ScrollUp moves both together. The text copy lets HideCursor restore the
 * character under the mark and Transcript read the screen back. Reset sets up the grid but draws
 * nothing, so the video memory must already have the mode's size and be clear.
 */
#include "platform/text_console.h"

#include <algorithm>

namespace {

Area CellArea(const Font& font, Point cell) {
  const Area first_cell = {0, 0, Font::kWidth - 1, font.height - 1};
  return first_cell.MovedBy(cell.x * Font::kWidth, cell.y * font.height);
}

}  // namespace

void TextConsole::Reset(DisplayMode mode) {
  const ModeFacts& facts = FactsOf(mode);
  font_ = facts.font;
  colour_ = facts.text_colour;
  rows_.assign(facts.height / font_->height, std::string(facts.width / Font::kWidth, ' '));
  cursor_ = {};
}

void TextConsole::ClearScreen() {
  video_.Clear();
  for (std::string& row : rows_) std::ranges::fill(row, ' ');
  cursor_ = {};
}

void TextConsole::MoveCursor(int row, int column) {
  cursor_ = {std::clamp(column - 1, 0, columns() - 1), std::clamp(row - 1, 0, last_printed_row())};
}

void TextConsole::Print(std::string_view text) {
  for (const char character : text) {
    Put(character);
    // Wrapping at once keeps the cursor on a real cell. A PrintLine that exactly fills a row
    // therefore leaves an empty row after it.
    if (++cursor_.x == columns()) NewLine();
  }
}

void TextConsole::PrintLine(std::string_view text) {
  Print(text);
  NewLine();
}

void TextConsole::ShowCursor() {
  Area mark = CellArea(*font_, cursor_);
  // Both edges belong to the mark, so a font 16 high gets 16 / 8 + 1 = 3 rows. rows_ is left alone
  // for HideCursor.
  mark.top = mark.bottom - font_->height / 8;
  video_.Paint(mark, [&](int, int) { return colour_; });
}

void TextConsole::HideCursor() { Put(rows_[cursor_.y][cursor_.x]); }

void TextConsole::EraseLastCharacter() {
  // Counting cells in one run steps back over a row's start: with 80 columns, column 0 of row 3
  // gives cell 239, which is column 79 of row 2. In the first cell the cursor stays put.
  const int cell = std::max(cursor_.y * columns() + cursor_.x - 1, 0);
  cursor_ = {cell % columns(), cell / columns()};
  Put(' ');
}

std::string TextConsole::Transcript() const {
  std::string text;
  // For a blank row the search gives npos, and npos + 1 is 0, so nothing is taken.
  for (const std::string& row : rows_) text += row.substr(0, row.find_last_not_of(' ') + 1) + '\n';
  text.erase(text.find_last_not_of('\n') + 1);
  return text.empty() ? text : text + '\n';
}

void TextConsole::Put(char character) {
  rows_[cursor_.y][cursor_.x] = character;
  const Area cell = CellArea(*font_, cursor_);
  video_.Paint(cell, [&](int x, int y) {
    return font_->IsInk(character, x - cell.left, y - cell.top) ? colour_ : 0;
  });
}

void TextConsole::NewLine() {
  if (cursor_.y == last_printed_row()) ScrollUp();
  cursor_ = {0, std::min(cursor_.y + 1, last_printed_row())};
}

void TextConsole::ScrollUp() {
  video_.ScrollUp(font_->height);
  std::rotate(rows_.begin(), rows_.begin() + 1, rows_.end());
  std::ranges::fill(rows_.back(), ' ');
}
