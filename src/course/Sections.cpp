// The statements of the six scored sections, built from the test form: their set-ups, the
// places of their responses in the response string of a test, their titles, and the item
// fetch.
#include "course/Sections.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "form/TestForm.h"

namespace course {

namespace {

// How far the score report and the end of practice indent a section's title, by measure.
constexpr std::array<int, 3> kReportIndent = {5, 3, 4};
constexpr std::array<int, 3> kPracticeIndent = {4, 0, 0};
// Blanks before the book's pages in the answer-sheet titles of the earlier and the later
// section of each measure.
constexpr std::array<int, 2> kSheetTitleGap = {8, 6};

std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

std::string quoted(const std::string& text) { return '"' + text + '"'; }

std::string upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  });
  return out;
}

std::string sheet_title(int number) {
  const form::Section& section = form::section(number);
  return "SECTION " + std::string(section.name) + " -- " + upper(form::measure(section.area).name) +
         blanks(kSheetTitleGap[static_cast<std::size_t>(form::place_in_measure(number))]) +
         "(PG. " + std::string(section.book_pages) + ")";
}

}  // namespace

std::string form_title() { return "Test Form " + std::string(form::kFormName); }

std::string section_title(int number) {
  const form::Section& section = form::section(number);
  return "Section " + std::string(section.name) + " - " +
         std::string(form::measure(section.area).name);
}

SectionTexts section_texts(int number) {
  const form::Section& section = form::section(number);
  const std::string first = std::to_string(section.first_position);
  const std::string last = std::to_string(section.first_position + section.items - 1);
  const std::string raw(form::measure(section.area).raw_score);
  const std::size_t measure = form::measure_index(section.area);
  return {
      .read_back = "TEMPAR,RESPAR," + first + "," + last,
      .blank_tempar = "TEMPAR," + quoted(blanks(section.items)),
      .item_count = std::to_string(section.items) + ",MAXITM",
      .sheet_title = "TITLE," + quoted(sheet_title(number)),
      .put_back = "RESPAR,TEMPAR," + first,
      .report_title = "TITLE," + quoted(blanks(kReportIndent[measure]) + section_title(number)),
      .raw_score = raw + "," + raw + ",RIGHT,+",
      .practice_title = "TITLE," + quoted(blanks(kPracticeIndent[measure]) + section_title(number)),
      .time_up = "3,1,7,0,H,1," + quoted("TIME IS UP FOR SECTION " + std::string(section.name)),
  };
}

void set_up_section(Context& course, int number) {
  if (number < 1 || number > form::kSectionCount) return;
  const form::Section& section = form::section(number);
  const SectionTexts texts = section_texts(number);
  course.run("SETNUM", texts.item_count);
  course.run("SETSTR", texts.sheet_title);
  course.run("SETNUM", std::to_string(section.key_frame) + ",KEYFRA");
  // The verbal explanations tell the two verbal sections apart by SECT.
  if (section.area == 'V') {
    course.run("SETNUM", std::to_string(number) + ",SECT");
  }
  course.run("SETNUM", "0,ITEM,JUMP");
  course.run("GETFRM", "KEYSTR,KEYFRA");
}

void read_back_section(Context& course, int number) {
  if (number >= 1 && number <= form::kSectionCount) {
    course.run("SUBSTR", section_texts(number).read_back);
  }
}

void fetch_item(Context& course) {
  course.run("SUBSTR", "S,TEMPAR,ITEM,ITEM");
  course.run("SUBSTR", "KEY,KEYSTR,ITEM,ITEM");
}

}  // namespace course
