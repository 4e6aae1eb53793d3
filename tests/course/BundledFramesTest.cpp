// Every explanation of the bundled course, with every response and every answer choice, and
// every entry of its score tables: none may report a missing frame.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "content/SectionPlan.h"
#include "course/BundledCourse.h"
#include "course/Course.h"
#include "pc/Machine.h"
#include "runtime/core/Runtime.h"
#include "support/RuntimeFixture.h"

namespace course_test {
namespace {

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

// The bundled course started in test mode, its routines ready to run alone.
struct BundledRun {
  explicit BundledRun(const std::string& name)
      : folder(copy_of_bundled_course(name)), pc(folder), rt(pc.machine), course(rt) {
    rt.startup("VUR4");
    course.declare_variables();
    rt.execute("SETSTR", R"(MODE,"T")");
  }
  ~BundledRun() { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  pc::ScriptedMachine pc;
  runtime::Runtime rt;
  course::Course course;
};

const content::SectionPlan& plan_of(int section) {
  return content::section_plans()[static_cast<std::size_t>(section - 1)];
}
int item_count(int section) { return plan_of(section).items; }

// Explains the item of the section set up as SECT once for each response.
void explain_every_response(BundledRun& run, int section, int item) {
  for (const char* response : kResponses) {
    run.rt.execute("SETNUM", std::to_string(item) + ",ITEM");
    run.rt.execute("SUBSTR", "KEY,KEYSTR,ITEM,ITEM");
    run.rt.execute("SETSTR", std::string("S,\"") + response + "\"");
    // The response again as the answer choice named in a dialogue (the space bar then
    // pages on, or is refused), a second page shown and backed up from, then ENTERs.
    run.pc.keys.type(std::string(response) + "\r \r\r\r\r");
    explain(run.rt, run.course, section);
    while (run.pc.keys.read().has_value()) {
    }
  }
}

// The course's frame index, recording the number of each frame looked up.
class RecordingIndex final : public pc::File {
 public:
  RecordingIndex(std::unique_ptr<pc::File> index, std::set<int>& frames)
      : index_(std::move(index)), frames_(frames) {}
  std::size_t read(std::span<std::uint8_t> buffer) override { return index_->read(buffer); }
  bool seek(std::int64_t offset) override {
    frames_.insert(static_cast<int>(offset / 9));
    return index_->seek(offset);
  }
  std::int64_t size() override { return index_->size(); }
  std::size_t write(std::span<const std::uint8_t> bytes) override { return index_->write(bytes); }

 private:
  std::unique_ptr<pc::File> index_;
  std::set<int>& frames_;
};

TEST(BundledFrames, EveryExplanationAndTableEntryIsThere) {
  if (bundled_course_folder().empty()) GTEST_SKIP() << "the bundled course is not built";
  BundledRun run("frames");
  runtime::Runtime& rt = run.rt;
  course::Course& course = run.course;
  for (int section = 1; section <= 6; ++section) {
    course.set_up_section(section);
    rt.execute("SETNUM", std::to_string(section) + ",SECT");
    for (int item = 1; item <= item_count(section); ++item)
      explain_every_response(run, section, item);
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
  EXPECT_EQ(run.pc.console.text(), "");
}

// The score tables as the course reads them: the scaled scores give 200 up to the chance level
// of the area's items (a quarter of the comparisons, a fifth of the others), never fall, and
// reach 800 at a perfect score; the percentile ranks never fall and stay within 1 to 99.
TEST(BundledFrames, ScoreTablesRiseFromChanceLevelToThePerfectScore) {
  if (bundled_course_folder().empty()) GTEST_SKIP() << "the bundled course is not built";
  BundledRun run("score-tables");
  struct Area {
    char letter;
    const char* raw_score;
    int scaled_frame;
    int percentile_frame;
  };
  for (const Area& area : {Area{'V', "VERRIT", 705, 708},
                           Area{'Q', "QANRIT", 706, 709},
                           Area{'A', "ANARIT", 707, 710}}) {
    int items = 0;
    double chance = 0;
    for (const content::SectionPlan& plan : content::section_plans()) {
      if (plan.area != area.letter) continue;
      for (int item = 1; item <= plan.items; ++item, ++items)
        chance += content::item_type(plan, item) == "qc" ? 0.25 : 0.2;
    }
    const auto entry = [&](int frame, int raw) {
      run.rt.execute("SETNUM", std::to_string(raw) + "," + area.raw_score);
      run.rt.execute("GETFRM",
                     std::string("DUM2,[") + area.raw_score + "]" + std::to_string(frame));
      return std::stoi(std::string(run.rt.string_text(run.rt.find_variable("DUM2"))));
    };
    int scaled_before = 200;
    int percentile_before = 1;
    for (int raw = 0; raw <= items; ++raw) {
      const int scaled = entry(area.scaled_frame, raw);
      const int percentile = entry(area.percentile_frame, raw);
      SCOPED_TRACE(std::string(1, area.letter) + " raw " + std::to_string(raw));
      if (raw <= chance) {
        EXPECT_EQ(scaled, 200);
      }
      EXPECT_EQ(scaled % 10, 0);
      EXPECT_GE(scaled, scaled_before);
      EXPECT_LE(scaled, 800);
      EXPECT_GE(percentile, percentile_before);
      EXPECT_LE(percentile, 99);
      scaled_before = scaled;
      percentile_before = percentile;
    }
    EXPECT_EQ(scaled_before, 800) << area.letter;
  }
  EXPECT_EQ(run.pc.console.text(), "");
}

// Each section's set-up gives the item count and key frame of the course sources, and its key
// has a letter for each item.
TEST(BundledFrames, SectionSetUpsAgreeWithTheSources) {
  if (bundled_course_folder().empty()) GTEST_SKIP() << "the bundled course is not built";
  BundledRun run("set-ups");
  const auto number = [&run](const char* name) {
    return testing_support::variable_value(run.rt, name);
  };
  for (int section = 1; section <= 6; ++section) {
    const content::SectionPlan& plan = plan_of(section);
    run.course.set_up_section(section);
    EXPECT_EQ(number("MAXITM"), plan.items) << plan.name;
    EXPECT_EQ(number("KEYFRA"), plan.key_frame) << plan.name;
    EXPECT_EQ(run.rt.string_text(run.rt.find_variable("KEYSTR")).size(),
              static_cast<std::size_t>(plan.items))
        << plan.name;
  }
}

// The frames the course's explanation routines show for an item, with every response and
// every page, are the item's frames as the course sources number them (which the compiler
// and the book use), and no others.
TEST(BundledFrames, TheCourseShowsEachItemsOwnFrames) {
  if (bundled_course_folder().empty()) GTEST_SKIP() << "the bundled course is not built";
  BundledRun run("item-frames");
  std::set<int> shown;
  run.rt.state().frames.index_file =
      std::make_unique<RecordingIndex>(std::move(run.rt.state().frames.index_file), shown);
  for (int section = 1; section <= 6; ++section) {
    const content::SectionPlan& plan = plan_of(section);
    run.course.set_up_section(section);
    run.rt.execute("SETNUM", std::to_string(section) + ",SECT");
    const std::string key(run.rt.string_text(run.rt.find_variable("KEYSTR")));
    for (int item = 1; item <= plan.items; ++item) {
      shown.clear();
      explain_every_response(run, section, item);
      std::set<int> expected;
      for (const content::ItemFrame& frame :
           content::item_frames(plan, item, key[static_cast<std::size_t>(item - 1)])) {
        expected.insert(frame.number);
      }
      // The course's own prompts and messages (frames 700 on) are not the item's.
      std::erase_if(shown, [](int frame) { return frame >= 700; });
      EXPECT_EQ(shown, expected) << "section " << plan.name << " item " << item;
    }
  }
}

}  // namespace
}  // namespace course_test
