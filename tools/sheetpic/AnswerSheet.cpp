#include "sheetpic/AnswerSheet.h"

#include <algorithm>
#include <string>

#include "runtime/core/Runtime.h"

namespace sheetpic {
namespace {

// Writes a literal in colour 7 on 0 at a text cell, as the course's own display statements do.
void display(runtime::Runtime& rt, int row, int column, const std::string& text) {
  rt.execute("DSPLAY",
             std::to_string(row) + "," + std::to_string(column) + ",7,0,H,1,\"" + text + "\"");
}

std::string two_digits(int number) {
  return std::string(1, static_cast<char>('0' + number / 10)) +
         static_cast<char>('0' + number % 10);
}

}  // namespace

Place place(int quest) {
  const int column = (quest - 1) / 7;  // 0, 1, 2
  const int row_in_column = (quest - 1) % 7 + 1;
  return {2 * row_in_column + 3, 3 + 27 * column};
}

pc::Video::Memory draw_page(int page, int last_item) {
  pc::ScriptedMachine pc;
  runtime::Runtime rt(pc.machine);
  rt.state().settings.colourDisplay = 'C';
  rt.execute("SETMOD", "6");
  const int first = item_number(page, 1);
  const int last = std::min(last_item, item_number(page, kPlaces));
  for (int quest = 1; item_number(page, quest) <= last; ++quest) {
    const Place at = place(quest);
    display(rt, at.row, at.number_column, two_digits(item_number(page, quest)));
    for (int n = 1; n <= kLetters; ++n) {
      display(rt, at.row, at.letter_column(n), std::string(1, static_cast<char>('A' + n - 1)));
      rt.execute("CIRCLE",
                 std::to_string(at.centre_row()) + "," + std::to_string(at.centre_column(n)) + "," +
                     std::to_string(kBubbleRadius) + ",7");
    }
  }
  display(rt, kHowToRow, kHowToColumn, kHowTo);
  display(rt,
          24,
          3,
          "ANSWER SHEET, PAGE " + std::to_string(page) + ": QUESTIONS " + std::to_string(first) +
              " TO " + std::to_string(last));
  return pc.machine.video().memory();
}

}  // namespace sheetpic
