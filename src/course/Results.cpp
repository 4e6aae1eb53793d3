// The results of a finished timed test, as the score report and the analysis show them, for
// the machine's progress sink. They are read from the responses in RESPAR, the key frames and
// the conversion tables without running a statement, so no variable and no screen changes.
#include "course/Results.h"

#include <algorithm>
#include <array>
#include <string>

#include "course/Sections.h"

namespace course {

namespace {

// Where each section's responses stand in RESPAR (from position 1), its items and key frame.
struct SectionFacts {
  const char* title;
  int first_position;
  int items;
  std::int32_t key_frame;
  int measure;  // 0 verbal, 1 quantitative, 2 analytical
};
constexpr std::array<SectionFacts, kSectionCount> kSectionFacts{{
    {"Section I - Quantitative", 1, 30, 39, 1},
    {"Section II - Verbal", 31, 38, 685, 0},
    {"Section III - Analytical", 69, 25, 325, 2},
    {"Section V - Quantitative", 99, 30, 375, 1},
    {"Section VI - Verbal", 137, 38, 687, 0},
    {"Section VII - Analytical", 176, 25, 680, 2},
}};

// The three measures and the frames of their scaled scores and percentile ranks.
struct MeasureFacts {
  const char* name;
  std::int32_t scaled_frame;
  std::int32_t percentile_frame;
};
constexpr std::array<MeasureFacts, 3> kMeasures{{
    {"Verbal", 705, 708},
    {"Quantitative", 706, 709},
    {"Analytical", 707, 710},
}};

// The question types of the analysis, with the thresholds of its ratings (percent right).
struct TypeFacts {
  const char* area;
  const char* name;
  int items;
  int above_if_more_than;
  int below_if_less_than;
};
enum Type {
  kCompletion,
  kAnalogies,
  kReading,
  kAntonyms,
  kComparison,
  kDiscrete,
  kData,
  kLogical,
  kAnalytical
};
constexpr std::array<TypeFacts, 9> kTypes{{
    {"Verbal", "Sentence Completion", 14, 71, 51},
    {"Verbal", "Analogies", 18, 64, 44},
    {"Verbal", "Reading Comprehension", 22, 64, 44},
    {"Verbal", "Antonyms", 22, 63, 43},
    {"Quantitative", "Quantitative Comparison", 30, 75, 55},
    {"Quantitative", "Discrete Quantitative", 20, 74, 54},
    {"Quantitative", "Data Interpretation", 10, 69, 49},
    {"Analytical", "Logical Reasoning", 12, 62, 42},
    {"Analytical", "Analytical Reasoning", 38, 64, 44},
}};

// The type the analysis counts an item of a section (1 to 6) under.
Type type_of(int section, int item) {
  switch (kSectionFacts[static_cast<std::size_t>(section - 1)].measure) {
    case 0:
      return item < 8 ? kCompletion : item < 17 ? kAnalogies : item < 28 ? kReading : kAntonyms;
    case 1:
      return item < 16 ? kComparison : (item < 21 || item > 25) ? kDiscrete : kData;
    default: {
      const bool logical = item > 22 || (section == 3 && item > 7 && item < 11) ||
                           (section == 6 && item > 4 && item < 8);
      return logical ? kLogical : kAnalytical;
    }
  }
}

// A frame's text as GETFRM copies it into a variable of `room` characters: line breaks left
// out, cut to fit.
std::string as_copied(const std::string& text, std::size_t room) {
  std::string out;
  for (const char c : text) {
    if (out.size() == room) break;
    if (c != '\r' && c != '\n') out.push_back(c);
  }
  return out;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

pc::TestRecord test_record(Context& course) {
  constexpr std::size_t kKeyRoom = 47;   // KEYSTR
  constexpr std::size_t kValueRoom = 4;  // DUM2
  pc::TestRecord record;
  record.course = course.rt().course_name();
  record.form = "TQ51 - 1";
  const std::string respar = course.rt().string_space("RESPAR");
  std::array<int, 3> raw{};
  std::array<int, kTypes.size()> type_right{}, type_omitted{};
  for (int section = 1; section <= kSectionCount; ++section) {
    const SectionFacts& facts = kSectionFacts[static_cast<std::size_t>(section - 1)];
    const std::string key = as_copied(course.rt().frame_text(facts.key_frame), kKeyRoom);
    pc::TestRecord::Section out;
    out.name = std::string(section_numeral(section));
    out.title = facts.title;
    for (int item = 1; item <= facts.items; ++item) {
      const auto at = static_cast<std::size_t>(facts.first_position + item - 2);
      char response = at < respar.size() ? respar[at] : ' ';
      // The report shows anything but a letter A to E as a blank.
      if (response < 'A' || response > 'E') response = ' ';
      const char answer = static_cast<std::size_t>(item - 1) < key.size()
                              ? key[static_cast<std::size_t>(item - 1)]
                              : ' ';
      out.responses.push_back(response);
      out.key.push_back(answer);
      if (response == answer) {
        ++out.right;
        ++type_right[type_of(section, item)];
      } else if (response == ' ') {
        ++out.omitted;
        ++type_omitted[type_of(section, item)];
      }
    }
    out.wrong = facts.items - out.omitted - out.right;
    raw[static_cast<std::size_t>(facts.measure)] += out.right;
    record.sections.push_back(std::move(out));
  }
  for (std::size_t m = 0; m < kMeasures.size(); ++m) {
    const auto table_value = [&](std::int32_t frame) {
      return trimmed(as_copied(
          course.rt().table_entry("[" + std::to_string(raw[m]) + "]" + std::to_string(frame)),
          kValueRoom));
    };
    record.measures.push_back({kMeasures[m].name,
                               raw[m],
                               table_value(kMeasures[m].scaled_frame),
                               table_value(kMeasures[m].percentile_frame)});
  }
  for (std::size_t t = 0; t < kTypes.size(); ++t) {
    const TypeFacts& facts = kTypes[t];
    const int percent = type_right[t] * 100 / facts.items;
    const char* rating = percent > facts.above_if_more_than   ? "above"
                         : percent < facts.below_if_less_than ? "below"
                                                              : "about";
    record.types.push_back({facts.area,
                            facts.name,
                            facts.items,
                            type_right[t],
                            facts.items - type_right[t] - type_omitted[t],
                            type_omitted[t],
                            percent,
                            rating});
  }
  return record;
}

}  // namespace course
