#pragma once
#include <string_view>

// The record of a finished test is the course's; the machine only passes it on.
namespace form {
struct TestRecord;
}

namespace pc {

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
  virtual void section_started(int place, std::string_view name, int limit_seconds) = 0;
  virtual void test_finished(const form::TestRecord& record) = 0;
  virtual void review_ended() = 0;
  // The answer sheet's caret is on item `item` of the section that began last (a host that
  // shows the book beside the sheet turns it there). Does not block.
  virtual void item_reached(int /*item*/) {}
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
