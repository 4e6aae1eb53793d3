#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The test form TQ51 - 1 as one description: its sections with their items, answer positions,
// key frames and measures, and the question types of the analysis with their items, names and
// rating thresholds. The course builds the statements that carry these facts from it, the
// results record reads it, and the content tools check the course sources against it.
namespace form {

inline constexpr std::string_view kFormName = "TQ51 - 1";

// A measure, named by the area letter of its sections: V verbal, Q quantitative, A analytical.
struct MeasureFacts {
  char area;
  std::string_view name;            // as the score report and the analysis name it
  std::string_view raw_score;       // the course variable of its items right
  std::int32_t scaled_score_frame;  // the conversion tables, indexed by the raw score
  std::int32_t percentile_frame;
};

// The three measures, in the order the score report lists them.
inline constexpr std::array<MeasureFacts, 3> kMeasures{{
    {'V', "Verbal", "VERRIT", 705, 708},
    {'Q', "Quantitative", "QANRIT", 706, 709},
    {'A', "Analytical", "ANARIT", 707, 710},
}};

// A scored section; the sections are numbered 1 to 6 in the order of the test and the menus.
struct Section {
  std::string_view name;  // I, II, III, V, VI, VII
  char area;              // of its measure
  int items;
  int first_position;  // of its responses in the response string of a test, from 1
  std::int32_t key_frame;
  std::string_view book_pages;  // where the printed book holds its questions
};

inline constexpr int kSectionCount = 6;
inline constexpr std::array<Section, kSectionCount> kSections{{
    {"I", 'Q', 30, 1, 39, "22-27"},
    {"II", 'V', 38, 31, 685, "29-34"},
    {"III", 'A', 25, 69, 325, "36-41"},
    {"V", 'Q', 30, 99, 375, "42-48"},
    {"VI", 'V', 38, 137, 687, "50-55"},
    {"VII", 'A', 25, 176, 680, "56-61"},
}};

struct ItemRange {
  int first;
  int last;
};

// A question type of the analysis: its items in the earlier and in the later section of its
// measure, and the percentages of items right above and below which it rates the user above
// or below average.
struct QuestionType {
  std::string_view name;
  std::string_view source_name;  // how the content sources name it
  char area;                     // of its measure
  std::string_view subscore;     // the course variable that counts it
  std::array<std::span<const ItemRange>, 2> items;
  int above_if_more_than;
  int below_if_less_than;
};

namespace type_items {
inline constexpr ItemRange kCompletion[] = {{1, 7}};
inline constexpr ItemRange kAnalogies[] = {{8, 16}};
inline constexpr ItemRange kReading[] = {{17, 27}};
inline constexpr ItemRange kAntonyms[] = {{28, 38}};
inline constexpr ItemRange kComparison[] = {{1, 15}};
inline constexpr ItemRange kDiscrete[] = {{16, 20}, {26, 30}};
inline constexpr ItemRange kData[] = {{21, 25}};
inline constexpr ItemRange kLogicalIII[] = {{8, 10}, {23, 25}};
inline constexpr ItemRange kLogicalVII[] = {{5, 7}, {23, 25}};
inline constexpr ItemRange kAnalyticalIII[] = {{1, 7}, {11, 22}};
inline constexpr ItemRange kAnalyticalVII[] = {{1, 4}, {8, 22}};
}  // namespace type_items

// The types of each measure in the order the analysis shows them; every item of a section is
// of exactly one type of its measure.
inline constexpr std::array<QuestionType, 9> kQuestionTypes{{
    {"Sentence Completion",
     "completion",
     'V',
     "VSUB1",
     {type_items::kCompletion, type_items::kCompletion},
     71,
     51},
    {"Analogies",
     "analogy",
     'V',
     "VSUB2",
     {type_items::kAnalogies, type_items::kAnalogies},
     64,
     44},
    {"Reading Comprehension",
     "reading",
     'V',
     "VSUB3",
     {type_items::kReading, type_items::kReading},
     64,
     44},
    {"Antonyms", "antonym", 'V', "VSUB4", {type_items::kAntonyms, type_items::kAntonyms}, 63, 43},
    {"Quantitative Comparison",
     "qc",
     'Q',
     "QSUB1",
     {type_items::kComparison, type_items::kComparison},
     75,
     55},
    {"Discrete Quantitative",
     "discrete",
     'Q',
     "QSUB2",
     {type_items::kDiscrete, type_items::kDiscrete},
     74,
     54},
    {"Data Interpretation", "data", 'Q', "QSUB3", {type_items::kData, type_items::kData}, 69, 49},
    {"Logical Reasoning",
     "logical",
     'A',
     "ASUB1",
     {type_items::kLogicalIII, type_items::kLogicalVII},
     62,
     42},
    {"Analytical Reasoning",
     "analytical",
     'A',
     "ASUB2",
     {type_items::kAnalyticalIII, type_items::kAnalyticalVII},
     64,
     44},
}};

// Section 1 to 6 (anything else is a fault of the caller: std::out_of_range).
const Section& section(int number);
// The number (1 to 6) of a section of kSections.
int number_of(const Section& section);
// The measure of an area letter, and its place in kMeasures (anything else is a fault of the
// caller: std::out_of_range).
const MeasureFacts& measure(char area);
std::size_t measure_index(char area);
// 0 for the earlier and 1 for the later section of its measure.
int place_in_measure(int section);
std::span<const ItemRange> items_of(const QuestionType& type, int section);
bool holds(const QuestionType& type, int section, int item);
// The type of an item of a section (1 to 6), counted by the analysis.
const QuestionType& type_of(int section, int item);
// The items of a type over both sections of its measure.
int item_count(const QuestionType& type);
// The items of a measure's sections, the most its raw score can be.
int item_count(char area);

}  // namespace form
