// The course folder that the build makes from content/: the run time starts in it and finds
// every frame the course reads for the menus, the report and each section written so far.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/SectionPlan.h"
#include "runtime/core/Runtime.h"

namespace {

namespace fs = std::filesystem;

class BuiltCourse : public ::testing::Test {
 protected:
  BuiltCourse() : pc(fs::path(BUBBLESHEET_BINARY_DIR) / "course") {}

  // True when the frame store reads the frame without reporting it missing.
  bool frame_found(int number) {
    pc.console.take();
    rt.read_frame(number);
    return pc.console.take().find("NOT FOUND") == std::string::npos;
  }

  pc::ScriptedMachine pc;
  runtime::Runtime rt{pc.machine};
};

TEST_F(BuiltCourse, StartsAndHoldsTheFramesOfTheMenusTablesAndReport) {
  rt.startup("VUR4");
  EXPECT_EQ(rt.state().settings.continueKey, 13);
  for (int number = 701; number <= 715; ++number) {
    if (number == 711) continue;  // the course uses no frame 711
    EXPECT_TRUE(frame_found(number)) << "frame " << number;
  }
}

TEST_F(BuiltCourse, HoldsTheKeyAndEveryExplanationOfEachWrittenSection) {
  rt.startup("VUR4");
  ASSERT_TRUE(rt.execute("DCLNUM", "-32000,32000,KEYFRA").has_value());
  ASSERT_TRUE(rt.execute("DCLSTR", "47,KEYSTR").has_value());
  for (const content::SectionPlan& section : content::section_plans()) {
    const std::string name(section.name);
    if (!fs::exists(fs::path(BUBBLESHEET_SOURCE_DIR) / "content/sections" / (name + ".txt"))) {
      continue;
    }
    SCOPED_TRACE("section " + name);
    // The section set-up's key load.
    ASSERT_TRUE(rt.execute("SETNUM", std::to_string(section.key_frame) + ",KEYFRA").has_value());
    ASSERT_TRUE(rt.execute("GETFRM", "KEYSTR,KEYFRA").has_value());
    const std::string keys(rt.string_text(rt.find_variable("KEYSTR")));
    ASSERT_EQ(keys.size(), static_cast<std::size_t>(section.items));
    for (int item = 1; item <= section.items; ++item) {
      const char key = keys[static_cast<std::size_t>(item - 1)];
      EXPECT_TRUE(key >= 'A' && key <= 'E') << "item " << item;
      for (const content::ItemFrame& frame : content::item_frames(section, item, key)) {
        EXPECT_TRUE(frame_found(frame.number)) << "item " << item << " frame " << frame.number;
      }
    }
  }
}

}  // namespace
