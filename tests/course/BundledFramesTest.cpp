// Every explanation of the bundled course, with every response and every answer choice, and
// every entry of its score tables: none may report a missing frame.
#include <gtest/gtest.h>

#include <string>

#include "course/BundledCourse.h"
#include "course/Course.h"
#include "pc/Machine.h"
#include "runtime/core/Runtime.h"

namespace course_test {
namespace {

constexpr int kItems[] = {30, 38, 25, 30, 38, 25};
constexpr const char* kResponses[] = {"A", "B", "C", "D", "E", " "};

// Puts the screen into the state the callers leave for the section's explanation routine, and
// runs it.
void explain(runtime::Runtime& rt, course::Course& course, int section) {
  switch (section) {
    case 1:
      course.explain_section_i();
      break;
    case 4:
      course.explain_section_v();
      break;
    case 2:
    case 5:
      rt.execute("SETMOD", "3");
      course.explain_verbal();
      break;
    default:
      rt.execute("SETMOD", "3");
      rt.execute("CLRSCR", "7");
      if (section == 3) {
        course.explain_section_iii();
      } else {
        course.explain_section_vii();
      }
      break;
  }
}

TEST(BundledFrames, EveryExplanationAndTableEntryIsThere) {
  if (bundled_course_folder().empty()) GTEST_SKIP() << "the bundled course is not built";
  const auto folder = copy_of_bundled_course("frames");
  pc::ScriptedMachine pc(folder);
  runtime::Runtime rt(pc.machine);
  course::Course course(rt);
  rt.startup("VUR4");
  course.declare_variables();
  rt.execute("SETSTR", R"(MODE,"T")");
  for (int section = 1; section <= 6; ++section) {
    course.set_up_section(section);
    rt.execute("SETNUM", std::to_string(section) + ",SECT");
    for (int item = 1; item <= kItems[section - 1]; ++item) {
      for (const char* response : kResponses) {
        rt.execute("SETNUM", std::to_string(item) + ",ITEM");
        rt.execute("SUBSTR", "KEY,KEYSTR,ITEM,ITEM");
        rt.execute("SETSTR", std::string("S,\"") + response + "\"");
        // The response again as the answer choice named in a dialogue (the space bar then
        // pages on, or is refused), a second page shown and backed up from, then ENTERs.
        pc.keys.type(std::string(response) + "\r \r\r\r\r");
        explain(rt, course, section);
        while (pc.keys.read().has_value()) {
        }
      }
    }
  }
  struct Table {
    const char* raw_score;
    const char* lookup;
    int highest_raw_score;
  };
  const Table tables[] = {
      {"VERRIT", "DUM2,[VERRIT]705", 76},
      {"QANRIT", "DUM2,[QANRIT]706", 60},
      {"ANARIT", "DUM2,[ANARIT]707", 50},
      {"VERRIT", "DUM2,[VERRIT]708", 76},
      {"QANRIT", "DUM2,[QANRIT]709", 60},
      {"ANARIT", "DUM2,[ANARIT]710", 50},
  };
  for (const Table& table : tables) {
    for (int raw = 0; raw <= table.highest_raw_score; ++raw) {
      rt.execute("SETNUM", std::to_string(raw) + "," + table.raw_score);
      rt.execute("GETFRM", table.lookup);
      EXPECT_NE(rt.string_text(rt.find_variable("DUM2")), "") << table.lookup << " " << raw;
    }
  }
  EXPECT_EQ(pc.console.text(), "");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace course_test
