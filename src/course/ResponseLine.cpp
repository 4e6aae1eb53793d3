// The line that tells, under an explanation after a test, what the student answered.
#include "course/Explanations.h"

namespace course {

namespace {

struct ResponseLine {
  std::string_view omitted;
  std::string_view response;  // its gap before the period takes the letter
  std::string_view letter;
};

constexpr ResponseLine kTextModeLine = {
    .omitted = R"(23,4,4,7,H,1,"You omitted this item.     ")",
    .response = R"(23,4,4,7,H,1,"Your response was  .")",
    .letter = "23,22,4,7,H,1,S1",
};
// In the colour of the explanations' text, left of their "Press ENTER." prompts.
constexpr ResponseLine kGraphicsModeLine = {
    .omitted = R"(23,1,3,0,H,1,"You omitted this item.")",
    .response = R"(23,1,3,0,H,1,"Your response was  .")",
    .letter = "23,19,3,0,H,1,S1",
};

void show_response_line(Context& course, const ResponseLine& line) {
  if (course.test(R"(S1,=," ")")) {
    course.run("DSPLAY", line.omitted);
  } else {
    course.run("DSPLAY", line.response);
    course.run("DSPLAY", line.letter);
  }
}

}  // namespace

// Label DISANS.
void show_response(Context& course) { show_response_line(course, kTextModeLine); }

void show_quantitative_response(Context& course) { show_response_line(course, kGraphicsModeLine); }

}  // namespace course
