#pragma once
#include <cstdint>
#include <string_view>

// The record of a finished test is the course's; the machine only passes it on.
namespace form {
struct TestRecord;
}

namespace pc {

// What just happened on the answer sheet of a timed test, for a front end that tells it in
// words rather than showing the picture.
struct SheetEvent {
  enum class Kind : std::uint8_t {
    kQuestion,  // `item` is boxed, the caret under its number; `letter` its answer (' ': none)
    kCaret,  // the caret moved under bubble `letter` ('A' to 'E'), or back under the number (' ')
    kRecorded,     // `letter` was recorded for `item`
    kRefused,      // a line that is no answer, question number or command: the beep
    kMinutesLeft,  // `minutes` left in the section (told at every step of its clock)
  };
  Kind kind = Kind::kQuestion;
  int item = 0;
  char letter = ' ';
  int page = 0;  // the page of `item`, and the questions it shows
  int first_item = 0;
  int last_item = 0;
  int minutes = 0;
};

// What the course tells the host about a timed test: that it began, that a section began (its
// place in the test, its name and its time limit), its results once it is over, and that the
// user has left its reports. The host keeps them; the course never touches a host file.
class CourseProgress {
 public:
  virtual ~CourseProgress() = default;
  virtual void test_started() = 0;
  // The extended time the test that began last is taken with, in percent of the standard
  // (0, 25, 50 or 100). A resumed test keeps the one it began with.
  virtual int extra_time_percent() { return 0; }
  // Whether the test that began last has a break after each section but the last.
  virtual bool breaks() { return false; }
  // A break began after section `after_section` (its place in the test).
  virtual void break_started(int /*after_section*/) {}
  virtual void section_started(int place, std::string_view name, int limit_seconds) = 0;
  virtual void test_finished(const form::TestRecord& record) = 0;
  virtual void review_ended() = 0;
  // The answer sheet of a timed test, or the practice form, is on item `item` of the section
  // named `section` ("I", "II", ...): a host that shows the book beside the sheet turns it
  // there. Does not block.
  virtual void item_reached(std::string_view /*section*/, int /*item*/) {}
  // What the answer sheet did; a front end that tells it in words listens. Does not block.
  virtual void answer_sheet(const SheetEvent&) {}
};

// Tells two of them everything; the first answers what the course asks.
class BothProgress final : public CourseProgress {
 public:
  BothProgress(CourseProgress& first, CourseProgress& second) : first_(first), second_(second) {}
  void test_started() override {
    first_.test_started();
    second_.test_started();
  }
  int extra_time_percent() override { return first_.extra_time_percent(); }
  bool breaks() override { return first_.breaks(); }
  void break_started(int after_section) override {
    first_.break_started(after_section);
    second_.break_started(after_section);
  }
  void section_started(int place, std::string_view name, int limit_seconds) override {
    first_.section_started(place, name, limit_seconds);
    second_.section_started(place, name, limit_seconds);
  }
  void test_finished(const form::TestRecord& record) override {
    first_.test_finished(record);
    second_.test_finished(record);
  }
  void review_ended() override {
    first_.review_ended();
    second_.review_ended();
  }
  void item_reached(std::string_view section, int item) override {
    first_.item_reached(section, item);
    second_.item_reached(section, item);
  }
  void answer_sheet(const SheetEvent& event) override {
    first_.answer_sheet(event);
    second_.answer_sheet(event);
  }

 private:
  CourseProgress& first_;
  CourseProgress& second_;
};

// Keeps nothing: the progress of a machine that nobody keeps results for.
class NoProgress final : public CourseProgress {
 public:
  void test_started() override {}
  void section_started(int, std::string_view, int) override {}
  void test_finished(const form::TestRecord&) override {}
  void review_ended() override {}
};

}  // namespace pc
