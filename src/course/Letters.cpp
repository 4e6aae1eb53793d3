// Answer letters as numbers, and the letter under the answer sheet's caret.
#include "course/Letters.h"

namespace course {

namespace {

// A letter A to E and the value of INTANS it stands for.
struct LetterTest {
  std::string_view condition;
  std::string_view setnum;
};
constexpr LetterTest kLetters[] = {
    {R"(S,=,"A")", "1,INTANS"},
    {R"(S,=,"B")", "2,INTANS"},
    {R"(S,=,"C")", "3,INTANS"},
    {R"(S,=,"D")", "4,INTANS"},
    {R"(S,=,"E")", "5,INTANS"},
};
constexpr LetterTest kCaretLetters[] = {
    {"ABCDE,=,1", R"(S,"A")"},
    {"ABCDE,=,2", R"(S,"B")"},
    {"ABCDE,=,3", R"(S,"C")"},
    {"ABCDE,=,4", R"(S,"D")"},
    {"ABCDE,=,5", R"(S,"E")"},
};

}  // namespace

void letter_to_number(Context& course) {
  for (const LetterTest& letter : kLetters) {
    if (course.test(letter.condition)) {
      course.run("SETNUM", letter.setnum);
      return;
    }
  }
}

void letter_under_caret(Context& course) {
  for (const LetterTest& letter : kCaretLetters) {
    if (course.test(letter.condition)) {
      course.run("SETSTR", letter.setnum);
      return;
    }
  }
}

}  // namespace course
