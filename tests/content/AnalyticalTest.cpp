// Checks the analytical sections III and VII of the practice book: each item has the type its
// position needs and five choices, and the explanation frames each item needs are all present
// and fit the blue box they are shown in. (The course compiler proves the games' keys.)
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SectionSource.h"

namespace {

using content_test::load_section;
using content_test::SectionItem;

struct SectionShape {
  std::string name;
  std::string title;
  std::set<int> logical;   // logical-reasoning items; all others are analytical reasoning
  std::set<int> dialogue;  // items whose wrong choices each have a frame of their own
};

// Section VII items with fewer choice frames than choices, and how many pages they have.
const std::map<int, int> short_of_room = {{14, 1}, {20, 2}, {21, 2}};

const std::vector<SectionShape>& analytical_sections() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The two sets are independent: in III item 23 is logical without choice frames of its
  // own, while 7 and 16 are analytical and have them.
  static const std::vector<SectionShape> sections = {
      {"III",
       "SECTION III -- ANALYTICAL        (PG. 36-41)",
       {8, 9, 10, 23, 24, 25},
       {7, 8, 9, 10, 16, 24, 25}},
      {"VII",
       "SECTION VII -- ANALYTICAL      (PG. 56-61)",
       {5, 6, 7, 23, 24, 25},
       {5, 6, 7, 10, 15, 23, 24, 25}},
  };
  return sections;
}

// Takes the title of the first section block. A source without one gives "", which then fails the
// comparison with the expected title.
std::string section_title(const std::string& section) {
  for (const content_test::SectionBlock& block : content_test::load_blocks(section)) {
    if (block.kind == "section") return block.field("title");
  }
  return "";
}

// Blank lines inside the text are kept, but a final newline adds no extra line: "a\n\nb\n" gives
// three lines. Empty text gives none, which is how an absent frame is noticed.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A frame shown in the blue box from row 2, column 3: at most 20 lines of at most 75 cells,
// printable ASCII only, no '@' (it separates frame-table entries), braces only in pairs.
void expect_fits_blue_box(const std::string& where, const std::string& frame) {
  const auto lines = lines_of(frame);
  EXPECT_FALSE(lines.empty()) << where << " is empty";
  EXPECT_LE(lines.size(), 20u) << where;
  // Runs on across lines, so a pair may open on one line and close on a later one.
  int open_braces = 0;
  for (const auto& line : lines) {
    // Bytes can be counted as cells here because anything outside printable ASCII is rejected
    // below.
    EXPECT_LE(line.size(), 75u) << where << ": " << line;
    for (const char c : line) {
      // Tabs and carriage returns fail too, being below the space. Bytes above 127 fail whether
      // char is signed, and so negative, or unsigned, and so above the tilde.
      EXPECT_TRUE(c >= ' ' && c <= '~' && c != '@') << where << " has character " << int(c);
      if (c == '{') ++open_braces;
      if (c == '}') --open_braces;
      // Testing after each character catches what the final total would miss: "}{" ends at 0 but
      // passes through -1, and nested braces reach 2.
      EXPECT_TRUE(open_braces == 0 || open_braces == 1) << where << ": " << line;
    }
  }
  EXPECT_EQ(open_braces, 0) << where;
}

TEST(AnalyticalTest, ItemsHaveTheirTypesAndSpreadKeys) {
  for (const auto& shape : analytical_sections()) {
    const auto items = load_section(shape.name);
    EXPECT_EQ(section_title(shape.name), shape.title);
    ASSERT_EQ(items.size(), 25u) << shape.name;
    std::string keys;
    for (const auto& [number, item] : items) {
      const std::string type = shape.logical.count(number) ? "logical" : "analytical";
      EXPECT_EQ(item.field("type"), type) << shape.name << " item " << number;
      EXPECT_FALSE(item.field("stem").empty()) << shape.name << " item " << number;
      const auto choices = lines_of(item.field("choices"));
      std::string letters;
      for (const auto& line : choices) {
        if (line.size() > 2 && line[0] == '(' && line[2] == ')') letters += line[1];
      }
      EXPECT_EQ(letters, "ABCDE") << shape.name << " item " << number;
      const std::string& difficulty = item.field("difficulty");
      EXPECT_TRUE(difficulty.size() == 1 && difficulty[0] >= '1' && difficulty[0] <= '5')
          << shape.name << " item " << number << " needs @difficulty 1 to 5";
      keys += item.key();
    }
    EXPECT_EQ(keys.find_first_not_of("ABCDE"), std::string::npos) << keys;
    for (const char letter : std::string("ABCDE")) {
      EXPECT_EQ(keys.find(std::string(4, letter)), std::string::npos)
          << shape.name << " keys " << keys << " run " << letter << " more than 3 times";
    }
  }
}

TEST(AnalyticalTest, DialogueItemsExplainEachWrongChoiceInItsOwnFrame) {
  for (const auto& shape : analytical_sections()) {
    for (const auto& [number, item] : load_section(shape.name)) {
      const std::string where = shape.name + " item " + std::to_string(number);
      expect_fits_blue_box(where + " @explain", item.field("explain"));
      // Decides what the loop below demands: four choice frames for a dialogue item, none for the
      // others.
      const bool dialogue = shape.dialogue.count(number) > 0;
      if (dialogue) {
        EXPECT_NE(item.field("explain").find("ENTER"), std::string::npos)
            << where << ": the first frame must say how to go on";
      }
      for (const char letter : std::string("ABCDE")) {
        const std::string name = std::string("why-") + letter;
        const std::string& frame = item.field(name);
        // The key's letter goes to the other branch even in a dialogue item, so a frame written
        // for the right answer is reported as well.
        if (dialogue && letter != item.key()) {
          expect_fits_blue_box(where + " @" + name, frame);
          EXPECT_NE(frame.find(std::string("(") + letter + ")"), std::string::npos)
              << where << " @" << name << " does not speak of its own choice";
        } else {
          EXPECT_TRUE(frame.empty())
              << where << " has a frame @" << name << " that the course never shows";
        }
      }
      // The section name is part of the test because numbers repeat between sections: items 14, 20
      // and 21 of III get no exemption. The exempt items of VII are checked by the next test.
      if (!(shape.name == "VII" && short_of_room.count(number))) {
        EXPECT_TRUE(item.field("why").empty() && item.field("next").empty()) << where;
      }
    }
  }
}

// Section VII items 14, 20 and 21 have fewer frames than choices: item 14 one frame for all its
// wrong choices, items 20 and 21 two pages (@why, then @next) that go through every choice in
// letter order. Any letter shows the first page, so the explanation says to type one, and a
// first page that has a second says how to reach it.
TEST(AnalyticalTest, ItemsShortOfRoomCoverTheirChoicesInFewerFrames) {
  const auto items = load_section("VII");
  for (const auto& [number, pages] : short_of_room) {
    // Leaves the test before the lookup below would be made for an item that is absent.
    ASSERT_TRUE(items.count(number)) << "VII item " << number;
    const SectionItem& item = items.at(number);
    const std::string where = "VII item " + std::to_string(number);
    const std::string& first = item.field("why");
    const std::string& second = item.field("next");
    expect_fits_blue_box(where + " @why", first);
    EXPECT_NE(item.field("explain").find("letter"), std::string::npos) << where;
    EXPECT_NE(item.field("explain").find("ENTER"), std::string::npos) << where;
    // Both the explanation and the first page must name the key that turns the page, or a reader
    // could miss the second half of the choices.
    if (pages == 2) {
      expect_fits_blue_box(where + " @next", second);
      EXPECT_NE(item.field("explain").find("SPACE BAR"), std::string::npos) << where;
      EXPECT_NE(first.find("SPACE BAR"), std::string::npos) << where;
    } else {
      EXPECT_TRUE(second.empty()) << where << " has a second page the course never shows";
    }
    // The pages are joined so that one search can run across the break, wherever the choices are
    // divided between them.
    const std::string text = first + "\n" + second;
    // Each search starts where the last one succeeded, which enforces letter order: with (C)
    // before (B), the search for (C) begins at (B) and finds nothing unless (C) comes again.
    std::size_t from = 0;
    for (const char letter : std::string("ABCDE")) {
      // The single page covers only the wrong choices, so the key's letter is not required there.
      // The items with two pages must go through all five.
      if (pages == 1 && letter == item.key()) continue;
      const auto at = text.find(std::string("(") + letter + ")", from);
      EXPECT_NE(at, std::string::npos)
          << where << " does not explain (" << letter << ") after the choices before it";
      // A letter that was not found leaves the start unchanged, so one gap is reported once and
      // the later letters are still checked.
      if (at != std::string::npos) from = at;
    }
  }
}

}  // namespace
