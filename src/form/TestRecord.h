#pragma once
#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace form {

// The standard time of each section of a timed test.
inline constexpr int kSectionSeconds = 1800;
// The time of each section with an extended time of `extra_time_percent` (25: 37:30).
constexpr int section_seconds(int extra_time_percent) {
  return kSectionSeconds * (100 + extra_time_percent) / 100;
}
// The extended times a test can be taken with, in percent of the standard time.
inline constexpr std::array<int, 3> kExtraTimeChoices = {25, 50, 100};
// Whether a test can be taken with this extended time (0: the standard time).
constexpr bool is_extra_time(int percent) {
  return percent == 0 || std::find(kExtraTimeChoices.begin(), kExtraTimeChoices.end(), percent) !=
                             kExtraTimeChoices.end();
}

// A finished timed test as the course scored it, for the host to keep.
struct TestRecord {
  struct Section {
    std::string name;       // "I", "II", ...
    std::string title;      // as the score report shows it
    std::string responses;  // one character per item: a letter A to E, or a blank
    std::string key;        // the correct letter of each item
    int right = 0;
    int wrong = 0;
    int omitted = 0;
    // The seconds each item was the boxed one on the answer sheet (empty: not known).
    std::vector<int> item_seconds;
  };
  struct Measure {
    std::string name;  // Verbal, Quantitative, Analytical
    int raw = 0;       // items right over both sections of the area
    std::string scaled;
    std::string percentile;
  };
  struct QuestionType {
    std::string area;
    std::string name;
    int items = 0;
    int right = 0;
    int wrong = 0;
    int omitted = 0;
    int percent = 0;     // of the items right, as the analysis rates it
    std::string rating;  // above, about or below (average)
  };
  std::string course;
  std::string form;
  // The extended time it was taken with, in percent of the standard time (0: none).
  int extra_time_percent = 0;
  std::vector<Section> sections;
  std::vector<Measure> measures;
  std::vector<QuestionType> types;
};

}  // namespace form
