#pragma once
#include <cstdint>

#include "pc/Video.h"

namespace sheetpic {

// The 21 places of an answer-sheet page, three columns of seven. Rows and columns are text
// cells of the 80-column graphics screen (mode 6); bubble centres are dots.
inline constexpr int kPlaces = 21;
inline constexpr int kLetters = 5;  // A to E
inline constexpr int kBubbleRadius = 14;

struct Place {
  int row = 0;            // the text row of the number and of the letters
  int number_column = 0;  // the first of the two number cells
  // The letter cell of answer letter n (1 for A to 5 for E).
  int letter_column(int n) const { return number_column + 4 * n; }
  int centre_row() const { return 8 * row + 3; }
  int centre_column(int n) const { return 8 * letter_column(n) + 3; }
};

// Place 1 to 21 of a page.
Place place(int quest);

// The item shown at a place: 1 to 21 on page 1, 22 to 42 on page 2.
inline int item_number(int page, int quest) { return (page - 1) * kPlaces + quest; }

// The how-to-answer line, on a row that nothing else on the sheet uses.
inline constexpr int kHowToRow = 21;
inline constexpr int kHowToColumn = 1;
inline constexpr const char* kHowTo =
    "LETTER, ENTER: ANSWER.  NUMBER, ENTER: GO TO QUESTION.  SPACE BAR: MOVE THE ^";

// The pictures of the course: page 1, and page 2 for each length of section, which shows only
// the section's questions (the course loads the one of the section it shows).
struct SheetPicture {
  const char* file;
  int page;
  int last_item;
};
inline constexpr SheetPicture kSheetPictures[] = {
    {"PAGE1.PIC", 1, 21},
    {"PAGE2.PIC", 2, 38},
    {"PAGE2-30.PIC", 2, 30},
    {"PAGE2-25.PIC", 2, 25},
};

// Draws page 1 or 2 of the answer sheet, up to question `last_item`, with the run time's own
// statements on a fresh machine in mode 6 and returns the screen memory: for each place of a
// question its two-digit item number and five bubbles around the letters A to E (the places
// after the last question stay blank), the how-to-answer line, nothing on rows 1 to 3 and 23
// (the course's header and response line), and the page's name on row 24.
pc::Video::Memory draw_page(int page, int last_item);

}  // namespace sheetpic
