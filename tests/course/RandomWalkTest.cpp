// A long seeded stream of random keys and clock jumps through the whole bundled course: it
// must end without a crash and without a missing frame or variable.
#include <gtest/gtest.h>

#include <random>

#include "course/BundledCourse.h"
#include "course/RandomKeys.h"
#include "course/RunCourse.h"
#include "pc/Machine.h"
#include "runtime/core/Runtime.h"

namespace course_test {
namespace {

TEST(RandomWalk, TheBundledCourseSurvivesLongRandomKeyStreams) {
  if (bundled_course_folder().empty()) GTEST_SKIP() << "the bundled course is not built";
  for (const unsigned seed : {20261222u, 7u, 4242u}) {
    const auto folder = copy_of_bundled_course("walk" + std::to_string(seed));
    pc::ScriptedMachine pc(folder);
    std::mt19937 random(seed);
    // Into the test first, so that the walk reaches the sheet, the reports and explanations.
    pc.keys.type("2\r");
    script_random_keys(pc.keys, random, kKeysPerWalk);
    // The course is started again each time the walk leaves it, until every key is used.
    int starts = 0;
    int code = -1;
    while (code != runtime::kExitKeysEnded) {
      runtime::Runtime rt(pc.machine);
      ++starts;
      code = course_test::run_course_to_exit(rt);
      ASSERT_TRUE(code == 0 || code == 1 || code == runtime::kExitKeysEnded)
          << seed << ": " << code;
    }
    EXPECT_GT(starts, 1) << seed;
    // No diagnostic at all: no missing frame, variable or file, and no statement error.
    EXPECT_EQ(pc.console.text(), "") << seed;
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
}  // namespace course_test
