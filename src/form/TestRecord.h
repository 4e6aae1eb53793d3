#pragma once
#include <string>
#include <vector>

namespace form {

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
  std::vector<Section> sections;
  std::vector<Measure> measures;
  std::vector<QuestionType> types;
};

}  // namespace form
