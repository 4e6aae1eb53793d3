// Every colour set keeps every screen of the bundled course readable: the contrast of each
// colour shown on the screens with the colour beside it, over walks through the whole course.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

#include "course/BundledCourse.h"
#include "course/RandomKeys.h"
#include "course/RunCourse.h"
#include "pc/Machine.h"
#include "pc/RomFont.h"
#include "render/ColourSets.h"
#include "runtime/core/Runtime.h"

namespace {

using ColourPair = std::pair<int, int>;  // a colour shown, and the colour it is shown on

// The colour pairs of every screen shown: in text modes each cell's foreground on its
// background where its glyph shows both; in graphics modes each dot colour drawn on colour 0.
struct PairCollector final : pc::FrontEnd {
  void present(const pc::Video& video, bool /*waiting_for_key*/) override {
    if (video.graphics()) {
      // The dot colours in memory: one bit a dot in mode 6, two in modes 4 and 5.
      const int bits = video.video_mode() == 6 ? 1 : 2;
      const auto mask = static_cast<std::uint8_t>((1 << bits) - 1);
      std::uint8_t seen = 0;
      for (const std::uint8_t byte : video.memory()) {
        for (int shift = 0; shift < 8; shift += bits) {
          seen = static_cast<std::uint8_t>(seen | 1 << ((byte >> shift) & mask));
        }
      }
      for (std::uint8_t dot = 1; dot <= mask; ++dot) {
        if ((seen & (1 << dot)) != 0)
          pairs.insert({video.cga_colour_of_dot(dot), video.cga_colour_of_dot(0)});
      }
      return;
    }
    for (int row = 0; row < pc::Video::kRows; ++row) {
      for (int column = 0; column < video.text_columns(); ++column) {
        const pc::Glyph& glyph = pc::rom_font()[video.character_at(row, column)];
        const bool some = std::any_of(glyph.begin(), glyph.end(), [](auto g) { return g != 0; });
        const bool all = std::all_of(glyph.begin(), glyph.end(), [](auto g) { return g == 0xFF; });
        if (!some || all) continue;
        const std::uint8_t attribute = video.attribute_at(row, column);
        pairs.insert({attribute & 0x0F, (attribute >> 4) & 0x0F});
      }
    }
  }
  void sound(const pc::Tone&) override {}
  std::set<ColourPair> pairs;
};

std::set<ColourPair> pairs_of_the_course() {
  PairCollector collector;
  for (const unsigned seed : {20270103u, 11u, 900u}) {
    const auto folder = course_test::copy_of_bundled_course("colours" + std::to_string(seed));
    pc::ScriptedMachine pc(folder);
    pc.machine.set_front_end(&collector);
    std::mt19937 random(seed);
    // A whole test answered, its reports, the analysis and the explanations, then at random.
    std::string keys = "2\r";
    for (int section = 0; section < 6; ++section) keys += "B\rC\rD\r" + std::string(1, '\0') + '>';
    keys += "1\r\r\r\r\r\r\r\r\r\r\r2\r\r\r\r3\r1\r";
    pc.keys.type(keys);
    course_test::script_random_keys(pc.keys, random, course_test::kKeysPerWalk);
    for (int code = -1; code != runtime::kExitKeysEnded;) {
      runtime::Runtime rt(pc.machine);
      code = course_test::run_course_to_exit(rt);
    }
    std::filesystem::remove_all(folder);
  }
  return collector.pairs;
}

TEST(ColourSets, EverySetKeepsEveryScreenReadable) {
  if (course_test::bundled_course_folder().empty()) GTEST_SKIP() << "no bundled course";
  const std::set<ColourPair> pairs = pairs_of_the_course();
  // The walks reach text screens and the graphics of the answer sheet at least.
  ASSERT_GE(pairs.size(), 3u);
  for (const render::ColourSet& set : render::colour_sets()) {
    for (const auto& [shown, on] : pairs) {
      const double ratio =
          render::contrast_ratio(set.colours.foreground[static_cast<std::size_t>(shown)],
                                 set.colours.background[static_cast<std::size_t>(on)]);
      EXPECT_GE(ratio, set.least_contrast)
          << set.name << ": colour " << shown << " on " << on << " is " << ratio << ":1";
    }
  }
  for (const char* name : {"high-contrast", "light-on-dark", "dark-on-light", "colour-blind"}) {
    ASSERT_NE(render::find_colour_set(name), nullptr) << name;
    EXPECT_GE(render::find_colour_set(name)->least_contrast, 4.5) << name;
  }
  EXPECT_EQ(render::find_colour_set("high-contrast")->least_contrast, 7.0);
}

TEST(ColourSets, TheContrastRatioIsTheWcagOne) {
  struct Case {
    render::Rgb first, second;
    double ratio;
  };
  const Case cases[] = {
      {{0, 0, 0}, {255, 255, 255}, 21.0},
      {{255, 255, 255}, {0, 0, 0}, 21.0},
      {{0x77, 0x77, 0x77}, {255, 255, 255}, 4.48},
      {{0xAA, 0x55, 0x00}, {0, 0, 0}, 4.00},
      {{10, 20, 30}, {10, 20, 30}, 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(render::contrast_ratio(c.first, c.second), c.ratio, 0.01);
  }
}

// A set's colours reach the picture: a text cell's foreground and background from its two
// palettes, and a graphics screen's dots on colour 0's background.
TEST(ColourSets, TheScreenIsRenderedInTheSetsColours) {
  const render::ColourSet& set = *render::find_colour_set("dark-on-light");
  pc::Video text;
  text.set_mode(3);
  text.set_cursor(0, 0);
  text.write_cell(0xDB, 0x1E, 1);  // a full block, yellow on blue
  text.set_cursor(0, 1);
  text.write_cell(' ', 0x1E, 1);
  const render::Image shown = render::render_screen(text, set.colours);
  EXPECT_EQ(shown.at(3, 3), set.colours.foreground[14]);
  EXPECT_EQ(shown.at(11, 3), set.colours.background[1]);
  pc::Video sheet;
  sheet.set_mode(6);
  sheet.write_dot(10, 20, 1);
  const render::Image dots = render::render_screen(sheet, set.colours);
  EXPECT_EQ(dots.at(20, 10), set.colours.foreground[15]);
  EXPECT_EQ(dots.at(21, 10), set.colours.background[0]);
  EXPECT_EQ(render::render_screen(sheet).at(21, 10), render::cga_colour(0));
}

}  // namespace
