#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/core/CourseSurface.h"
#include "runtime/screen/ScreenStatements.h"
#include "support/RuntimeFixture.h"

namespace {

using CourseSurfaceTest = testing_support::RuntimeFixture;

TEST_F(CourseSurfaceTest, AnUnknownStatementIsAFaultOfTheCourse) {
  runtime::CourseSurface surface(rt);
  EXPECT_THROW(surface.execute("NOSUCH", "1"), std::logic_error);
  EXPECT_THROW(surface.execute("setnum", "1,X"), std::logic_error);
  surface.execute("DCLNUM", "0,9,X");
  EXPECT_EQ(surface.execute("SETNUM", "4,X"), 0);
  EXPECT_EQ(value_of("X"), 4);
}

TEST_F(CourseSurfaceTest, BranchChoiceNamesOneOfTheLabels) {
  runtime::CourseSurface surface(rt);
  surface.execute("DCLNUM", "-9,9,N");
  const struct {
    std::int32_t n;
    int chosen;
  } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {3, 3}, {4, 0}};
  for (const auto& c : cases) {
    surface.execute("SETNUM", std::to_string(c.n) + ",N");
    EXPECT_EQ(surface.branch_choice("N,L1,L2,L3"), c.chosen) << c.n;
  }
  EXPECT_EQ(surface.branch_choice("2"), 0) << "no labels";
}

TEST_F(CourseSurfaceTest, ClearingThePositionStackForgetsThePushes) {
  runtime::CourseSurface surface(rt);
  runtime::push_position(rt, 5);
  runtime::push_position(rt, 6);
  ASSERT_EQ(rt.state().screen.position_stack.depth, 2);
  surface.clear_position_stack();
  EXPECT_EQ(rt.state().screen.position_stack.depth, 0);
}

TEST_F(CourseSurfaceTest, ShutdownEndsWithTheCodeOfFieldZero) {
  runtime::CourseSurface surface(rt);
  try {
    surface.shutdown("7");
    FAIL() << "shutdown returned";
  } catch (const runtime::ExitRequest& request) {
    EXPECT_EQ(request.code, 7);
    EXPECT_EQ(request.message, "");
  }
}

}  // namespace
