// The menus, the status check and the ways out of the course.
#include <gtest/gtest.h>

#include <functional>

#include "course/CourseFixture.h"

namespace course_test {
namespace {

void skip_all_sections(pc::ScriptedKeys& keys) {
  for (int section = 0; section < 6; ++section) keys.function_key(4);
}

TEST(CourseMenus, EveryPathEndsWithItsExitCode) {
  struct Case {
    const char* path;
    std::function<void(pc::ScriptedKeys&)> keys;
    int exit_code;
  };
  const Case cases[] = {
      {"0 at the main menu", [](auto& k) { k.type("0\r"); }, 1},
      {"F10 at the main menu", [](auto& k) { k.function_key(10); }, 0},
      // X is still 0 at the very first main menu, so F4 there leaves.
      {"F4 at the first main menu", [](auto& k) { k.function_key(4); }, 1},
      {"a refused entry, then 0", [](auto& k) { k.type("5\r0\r"); }, 1},
      {"practice menu and back", [](auto& k) { k.type("1\r0\r0\r"); }, 1},
      {"F10 at the practice menu", [](auto& k) { k.type("1\r").function_key(10); }, 0},
      {"F10 on the answer sheet", [](auto& k) { k.type("2\r").function_key(10); }, 0},
      {"a test, then back to the main menu",
       [](auto& k) {
         k.type("2\r");
         skip_all_sections(k);
         k.type("0\r0\r");
       },
       1},
      {"the explanation menu and back",
       [](auto& k) {
         k.type("2\r");
         skip_all_sections(k);
         k.type("3\r0\r0\r0\r");
       },
       1},
      {"F10 at the explanation menu",
       [](auto& k) {
         k.type("2\r");
         skip_all_sections(k);
         k.type("3\r").function_key(10);
       },
       0},
      {"keys that run out", [](auto&) {}, runtime::kExitKeysEnded},
  };
  for (const Case& c : cases) {
    CourseRun run;
    c.keys(run.pc.keys);
    EXPECT_EQ(run.run(), c.exit_code) << c.path;
    EXPECT_EQ(run.pc.keys.pending_keys(), 0u) << c.path;
    // Both ends restore text mode 3 and the normal cursor.
    EXPECT_EQ(run.pc.machine.video().video_mode(), 3) << c.path;
    EXPECT_EQ(run.pc.machine.video().cursor_start(), 7) << c.path;
    EXPECT_EQ(run.rt.state().screen.position_stack.depth, 0) << c.path;
  }
}

TEST(CourseMenus, EachMenuShowsTheTitleAndItsFrame) {
  struct Case {
    const char* keys;
    int frame_row;
    int frame_column;
    const char* frame;
  };
  const Case cases[] = {
      {"", 4, 5, "F703"},
      {"1\r", 6, 5, "F704"},
      {"1\r0\r", 4, 5, "F703"},
  };
  for (const Case& c : cases) {
    CourseRun run;
    run.pc.keys.type(c.keys);
    run.run();
    EXPECT_EQ(run.screen_row(1),
              std::string(15, ' ') + "Practicing to Take the VUR General Test - No. 4")
        << c.keys;
    EXPECT_EQ(run.screen_row(2), std::string(30, ' ') + "Test Form TQ51 - 1") << c.keys;
    EXPECT_EQ(run.screen_row(c.frame_row),
              std::string(static_cast<std::size_t>(c.frame_column), ' ') + c.frame)
        << c.keys;
  }
}

TEST(CourseMenus, AfterTestAndExplanationMenusReturnWhereTheyBelong) {
  CourseRun run;
  run.pc.keys.type("2\r");
  skip_all_sections(run.pc.keys);
  run.pc.keys.type("3\r0\r");
  run.run();
  // 0 at the explanation menu shows the after-test menu again.
  EXPECT_EQ(run.screen_row(6), std::string(5, ' ') + "F702");
  EXPECT_EQ(run.text("MODE"), "T");
}

TEST(CourseMenus, F4AtAMenuActsOnTheValueTheMenuVariableHad) {
  CourseRun run;
  // 1 then 0 leaves X at 1; F4 at the main menu sets JUMP and goes to the practice menu.
  run.pc.keys.type("1\r0\r").function_key(4);
  run.run();
  EXPECT_EQ(run.screen_row(6), std::string(5, ' ') + "F704");
  EXPECT_EQ(run.number("JUMP"), 1);
  EXPECT_EQ(run.number("X"), 1);
}

TEST(CourseMenus, DeclaresTheCourseVariables) {
  CourseRun run;
  run.run();
  EXPECT_EQ(run.rt.state().symbols.symbolCount(), 57);
  EXPECT_EQ(run.rt.state().pool.poolUsed, 833);
  EXPECT_EQ(run.pc.console.text(), "");
}

}  // namespace
}  // namespace course_test
