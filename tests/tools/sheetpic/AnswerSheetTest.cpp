// The answer-sheet pictures of the built course, loaded as the course loads them and read with
// the course's own place geometry: every bubble fills alone, and the numbers and letters stand
// in their cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "pc/RomFont.h"
#include "runtime/core/Runtime.h"
#include "sheetpic/AnswerSheet.h"

namespace {

constexpr int kPlaces = 21;
constexpr int kLetters = 5;

// The course variables of one answer: where the number box, the letter and the bubble are.
struct Answer {
  int row, column, box_row, box_column, centre_row, centre_column;
};

using Dots = std::set<std::pair<int, int>>;

class AnswerSheetPicture : public ::testing::TestWithParam<sheetpic::SheetPicture> {
 protected:
  AnswerSheetPicture() : pc(std::filesystem::path(BUBBLESHEET_BINARY_DIR) / "course") {
    rt.state().settings.colourDisplay = 'C';
    run("DCLNUM", "-32000,32000,ROW,COL,BOXROW,BOXCOL,CIRROW,CIRCOL,QUEST,INTANS");
  }

  void run(std::string_view mnemonic, const std::string& text) {
    ASSERT_TRUE(rt.execute(mnemonic, text).has_value()) << mnemonic << " " << text;
  }

  std::int32_t value(const char* name) {
    rt.set_statement(name);
    return rt.field_value(0);
  }

  // A fresh screen with the page's picture, as the course's page routine shows it.
  void load_page() {
    run("SETMOD", "6");
    run("GETPIC", std::string("\"B:") + GetParam().file + "\",X,F");
  }

  // The places that show a question: those up to the picture's last item.
  int places_shown() const {
    return std::min(kPlaces, GetParam().last_item - (GetParam().page - 1) * kPlaces);
  }

  // The course's place geometry (letter cell and bubble base, then the number box) and its
  // bubble arithmetic for answer letter n at place `quest`.
  Answer answer(int quest, int n) {
    run("SETNUM", std::to_string(quest) + ",QUEST");
    if (quest < 8) {
      run("COMPUT", "ROW,QUEST,1,-,2,*,5,+");
      run("SETNUM", "3,COL");
      run("SETNUM", "59,CIRCOL");
      run("COMPUT", "BOXROW,QUEST,2,*,3,+");
      run("SETNUM", "3,BOXCOL");
    } else if (quest < 15) {
      run("COMPUT", "ROW,QUEST,8,-,2,*,5,+");
      run("SETNUM", "30,COL");
      run("SETNUM", "275,CIRCOL");
      run("COMPUT", "BOXROW,QUEST,7,-,2,*,3,+");
      run("SETNUM", "30,BOXCOL");
    } else {
      run("COMPUT", "ROW,QUEST,15,-,2,*,5,+");
      run("SETNUM", "57,COL");
      run("SETNUM", "491,CIRCOL");
      run("COMPUT", "BOXROW,QUEST,14,-,2,*,3,+");
      run("SETNUM", "57,BOXCOL");
    }
    run("SETNUM", std::to_string(n) + ",INTANS");
    run("COMPUT", "COL,COL,INTANS,4,*,+");
    run("COMPUT", "CIRCOL,CIRCOL,INTANS,1,-,32,*,+");
    run("COMPUT", "CIRROW,BOXROW,1,+,8,*,5,-");
    return {value("ROW"),
            value("COL"),
            value("BOXROW"),
            value("BOXCOL"),
            value("CIRROW"),
            value("CIRCOL")};
  }

  Dots set_dots() {
    Dots dots;
    for (int row = 0; row < pc::Video::kDotRows; ++row) {
      for (int column = 0; column < 640; ++column) {
        if (pc.machine.video().read_dot(row, column) != 0) dots.insert({row, column});
      }
    }
    return dots;
  }

  // True when the 8 x 8 dots of the text cell are exactly the ROM font's glyph.
  bool cell_shows(int row, int column, char character) {
    const pc::Glyph& glyph = pc::rom_font()[static_cast<unsigned char>(character)];
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const bool lit = pc.machine.video().read_dot(8 * row + y, 8 * column + x) != 0;
        if (lit != ((glyph[static_cast<std::size_t>(y)] >> (7 - x) & 1) != 0)) return false;
      }
    }
    return true;
  }

  pc::ScriptedMachine pc;
  runtime::Runtime rt{pc.machine};
};

TEST_P(AnswerSheetPicture, EveryBubbleFillsAloneAndWhole) {
  for (int quest = 1; quest <= places_shown(); ++quest) {
    for (int n = 1; n <= kLetters; ++n) {
      SCOPED_TRACE("place " + std::to_string(quest) + " letter " + std::to_string(n));
      load_page();
      const Answer at = answer(quest, n);
      // The course's bubble fill: the printed letter is blanked, then the bubble filled.
      run("DSPLAY", "ROW,COL,7,0,H,1,\" \"");
      const Dots before = set_dots();
      run("FILLRG", "CIRROW,CIRCOL,7");
      Dots filled;
      for (const auto& dot : set_dots()) {
        if (!before.contains(dot)) filled.insert(dot);
      }
      // Inside the outline of a radius-14 circle in the 2 : 5 aspect of mode 6.
      for (const auto& [row, column] : filled) {
        ASSERT_LE(std::abs(row - at.centre_row), 14 * 2 / 5) << row << "," << column;
        ASSERT_LT(std::abs(column - at.centre_column), 14) << row << "," << column;
      }
      // Nothing inside the bubble stops the fill short of its edges.
      EXPECT_TRUE(filled.contains({at.centre_row, at.centre_column - 11}));
      EXPECT_TRUE(filled.contains({at.centre_row, at.centre_column + 11}));
      EXPECT_TRUE(filled.contains({at.centre_row - 4, at.centre_column}));
      EXPECT_TRUE(filled.contains({at.centre_row + 4, at.centre_column}));
    }
  }
}

TEST_P(AnswerSheetPicture, ShowsNumbersAndLettersInTheirCellsAndLeavesTheHeaderFree) {
  load_page();
  for (int quest = 1; quest <= places_shown(); ++quest) {
    const int item = (GetParam().page - 1) * kPlaces + quest;
    const Answer box = answer(quest, 1);
    EXPECT_TRUE(cell_shows(box.box_row, box.box_column, static_cast<char>('0' + item / 10)))
        << "item " << item;
    EXPECT_TRUE(cell_shows(box.box_row, box.box_column + 1, static_cast<char>('0' + item % 10)))
        << "item " << item;
    for (int n = 1; n <= kLetters; ++n) {
      const Answer at = answer(quest, n);
      EXPECT_TRUE(cell_shows(at.row, at.column, static_cast<char>('A' + n - 1)))
          << "item " << item << " letter " << n;
    }
  }
  // The how-to-answer line stands in its row.
  const std::string how_to = sheetpic::kHowTo;
  for (std::size_t i = 0; i < how_to.size(); ++i) {
    EXPECT_TRUE(
        cell_shows(sheetpic::kHowToRow, sheetpic::kHowToColumn + static_cast<int>(i), how_to[i]))
        << i;
  }
  // Rows 1 to 3 hold the course's header, row 23 its prompt and the typed line.
  for (const auto& [row, column] : set_dots()) {
    EXPECT_FALSE((row >= 8 && row < 32) || (row >= 184 && row < 192)) << row << "," << column;
  }
}

// A place after the last question shows nothing: no number, no letters, no bubbles.
TEST_P(AnswerSheetPicture, PlacesAfterTheLastQuestionAreBlank) {
  load_page();
  const Dots dots = set_dots();
  for (int quest = places_shown() + 1; quest <= kPlaces; ++quest) {
    const Answer first = answer(quest, 1);
    const Answer last = answer(quest, kLetters);
    for (int row = first.centre_row - 6; row <= first.centre_row + 6; ++row) {
      for (int column = 8 * first.box_column; column <= last.centre_column + 14; ++column) {
        EXPECT_FALSE(dots.contains({row, column}))
            << "place " << quest << " " << row << "," << column;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, AnswerSheetPicture,
                         ::testing::ValuesIn(sheetpic::kSheetPictures), [](const auto& test) {
                           return "Page" + std::to_string(test.param.page) + "To" +
                                  std::to_string(test.param.last_item);
                         });

}  // namespace
