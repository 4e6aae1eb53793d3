// The results of a finished timed test, as the score report and the analysis show them, for
// the machine's progress sink. They are read from the responses in RESPAR, the key frames and
// the conversion tables without running a course statement, so no variable and no screen
// changes.
#include "course/Results.h"

#include <array>
#include <string>

#include "course/Sections.h"
#include "form/TestForm.h"

namespace course {

namespace {

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

char at(const std::string& text, int position) {
  const auto index = static_cast<std::size_t>(position - 1);
  return index < text.size() ? text[index] : ' ';
}

}  // namespace

form::TestRecord test_record(Context& course) {
  runtime::CourseSurface& rt = course.rt();
  form::TestRecord record;
  record.course = rt.course_name();
  record.form = form::kFormName;
  const std::string respar = rt.string_space("RESPAR");
  std::array<int, form::kMeasures.size()> raw{};
  std::array<form::TestRecord::QuestionType, form::kQuestionTypes.size()> types{};
  for (int number = 1; number <= form::kSectionCount; ++number) {
    const form::Section& section = form::section(number);
    const std::string key = rt.copied_by_getfrm("KEYSTR," + std::to_string(section.key_frame));
    form::TestRecord::Section out;
    out.name = section.name;
    out.title = section_title(number);
    for (int item = 1; item <= section.items; ++item) {
      char response = at(respar, section.first_position + item - 1);
      // The report shows anything but a letter A to E as a blank.
      if (response < 'A' || response > 'E') response = ' ';
      out.responses.push_back(response);
      out.key.push_back(at(key, item));
      auto& type = types[static_cast<std::size_t>(&form::type_of(number, item) -
                                                  form::kQuestionTypes.data())];
      if (response == out.key.back()) {
        ++out.right;
        ++type.right;
      } else if (response == ' ') {
        ++out.omitted;
        ++type.omitted;
      }
    }
    out.wrong = section.items - out.omitted - out.right;
    raw[form::measure_index(section.area)] += out.right;
    record.sections.push_back(std::move(out));
  }
  for (std::size_t m = 0; m < form::kMeasures.size(); ++m) {
    const form::MeasureFacts& measure = form::kMeasures[m];
    const auto table_value = [&](std::int32_t frame) {
      return trimmed(
          rt.copied_by_getfrm("DUM2,[" + std::to_string(raw[m]) + "]" + std::to_string(frame)));
    };
    record.measures.push_back({std::string(measure.name),
                               raw[m],
                               table_value(measure.scaled_score_frame),
                               table_value(measure.percentile_frame)});
  }
  for (std::size_t t = 0; t < form::kQuestionTypes.size(); ++t) {
    const form::QuestionType& facts = form::kQuestionTypes[t];
    form::TestRecord::QuestionType& type = types[t];
    type.area = form::measure(facts.area).name;
    type.name = facts.name;
    type.items = form::item_count(facts);
    type.wrong = type.items - type.right - type.omitted;
    type.percent = type.right * 100 / type.items;
    type.rating = type.percent > facts.above_if_more_than   ? "above"
                  : type.percent < facts.below_if_less_than ? "below"
                                                            : "about";
    record.types.push_back(type);
  }
  return record;
}

}  // namespace course
