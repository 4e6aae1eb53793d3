#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace pc {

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

// What the course tells the host about a timed test: that it began, that a section began (its
// place in the test, its name and its time limit), its results once it is over, and that the
// user has left its reports. The host keeps them; the course never touches a host file.
class CourseProgress {
 public:
  virtual ~CourseProgress() = default;
  virtual void test_started() = 0;
  virtual void section_started(int place, std::string_view name, int limit_seconds) = 0;
  virtual void test_finished(const TestRecord& record) = 0;
  virtual void review_ended() = 0;
};

// Keeps nothing: the progress of a machine that nobody keeps results for.
class NoProgress final : public CourseProgress {
 public:
  void test_started() override {}
  void section_started(int, std::string_view, int) override {}
  void test_finished(const TestRecord&) override {}
  void review_ended() override {}
};

}  // namespace pc
