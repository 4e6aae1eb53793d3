// Checks on the two verbal sections of the practice book (content/sections/II.txt and VI.txt):
// item types by position, the shape of stems and choices, the keys and their spread, the
// explanation frames (one per choice, each saying whether its choice is right) and their fit
// in the boxes the course shows them in, and the reading passages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "SectionSource.h"
#include "runtime/screen/Highlight.h"

namespace {

using content_test::load_blocks;
using content_test::SectionBlock;
using content_test::SectionItem;

constexpr int kItems = 38;
const std::string kLetters = "ABCDE";

struct VerbalSection {
  std::string name;
  std::string title;
  std::set<int> tall_items;  // question frame from row 1 (18 lines), choice frames 2 lines
  std::set<int> row1_items;  // question frame from row 1 in the standard box (11 lines)
};

const std::vector<VerbalSection> kSections = {
    {"II", "SECTION II -- VERBAL        (PG. 29-34)", {19, 23}, {}},
    {"VI", "SECTION VI -- VERBAL      (PG. 50-55)", {}, {26}},
};

void PrintTo(const VerbalSection& section, std::ostream* out) {
  *out << "section " << section.name;
}

bool is_upper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool is_lower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }

std::string type_at(int item) {
  if (item <= 7) return "completion";
  if (item <= 16) return "analogy";
  if (item <= 27) return "reading";
  return "antonym";
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Cells a frame line takes on the screen: each brace is one cell, and the compiler drops the
// blank before an opening brace and the blank after a closing one.
std::size_t cells(const std::string& line) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const bool blank_before_open = line[i] == ' ' && i + 1 < line.size() && line[i + 1] == '{';
    const bool blank_after_close = line[i] == ' ' && i > 0 && line[i - 1] == '}';
    if (!blank_before_open && !blank_after_close) ++n;
  }
  return n;
}

class VerbalSectionTest : public ::testing::TestWithParam<VerbalSection> {
 protected:
  std::map<int, SectionItem> items = content_test::load_section(GetParam().name);
};

TEST_P(VerbalSectionTest, HasItsTitleAndEveryItemOfItsPositionsType) {
  int titles = 0;
  for (const SectionBlock& block : load_blocks(GetParam().name)) {
    if (block.kind != "section") continue;
    ++titles;
    EXPECT_EQ(block.name, GetParam().name);
    EXPECT_EQ(block.fields.at("title"), GetParam().title);
  }
  EXPECT_EQ(titles, 1);
  ASSERT_EQ(items.size(), static_cast<std::size_t>(kItems));
  for (int i = 1; i <= kItems; ++i) {
    ASSERT_TRUE(items.count(i)) << "item " << i;
    EXPECT_EQ(items[i].field("type"), type_at(i)) << "item " << i;
  }
}

TEST_P(VerbalSectionTest, EveryItemHasFiveLetteredChoicesAndAStemOfItsType) {
  for (auto& [i, item] : items) {
    SCOPED_TRACE("item " + std::to_string(i));
    const auto choices = lines_of(item.field("choices"));
    ASSERT_EQ(choices.size(), kLetters.size());
    for (std::size_t c = 0; c < choices.size(); ++c) {
      const std::string label = std::string("(") + kLetters[c] + ") ";
      EXPECT_EQ(choices[c].rfind(label, 0), 0u) << choices[c];
      EXPECT_GT(choices[c].size(), label.size()) << choices[c];
    }
    const std::string& stem = item.field("stem");
    ASSERT_FALSE(stem.empty());
    const std::string type = item.field("type");
    if (type == "analogy") {
      // "STEM : PAIR" in capitals, every choice a lower-case "x : y".
      const auto colon = stem.find(" : ");
      ASSERT_NE(colon, std::string::npos) << stem;
      EXPECT_TRUE(std::none_of(stem.begin(), stem.end(), is_lower)) << stem;
      for (const std::string& choice : choices) {
        EXPECT_NE(choice.find(" : ", 4), std::string::npos) << choice;
        EXPECT_TRUE(std::none_of(choice.begin() + 4, choice.end(), is_upper)) << choice;
      }
    } else if (type == "antonym") {
      EXPECT_TRUE(std::all_of(stem.begin(), stem.end(), is_upper)) << stem;
    } else if (type == "completion") {
      // One or two blanks; a two-blank item pairs its words as "x . . y".
      std::size_t blanks = 0;
      for (auto at = stem.find("_____"); at != std::string::npos; at = stem.find("_____", at + 5))
        ++blanks;
      EXPECT_TRUE(blanks == 1 || blanks == 2) << stem;
      for (const std::string& choice : choices)
        EXPECT_EQ(choice.find(" . . ") != std::string::npos, blanks == 2) << choice;
    }
  }
}

TEST_P(VerbalSectionTest, KeysAreLettersSpreadOverTheChoices) {
  std::string keys;
  for (auto& [i, item] : items) keys += item.key();
  ASSERT_EQ(keys.size(), static_cast<std::size_t>(kItems));
  for (const char letter : kLetters) {
    const auto count = std::count(keys.begin(), keys.end(), letter);
    EXPECT_GT(count, 0) << letter << " in " << keys;
    EXPECT_LE(count * 10, kItems * 3) << letter << " in " << keys;
  }
  EXPECT_EQ(keys.find_first_not_of(kLetters), std::string::npos) << keys;
  std::size_t run = 1;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    run = keys[i] == keys[i - 1] ? run + 1 : 1;
    EXPECT_LE(run, 3u) << "items " << i + 2 - run << " to " << i + 1 << " in " << keys;
  }
}

TEST_P(VerbalSectionTest, ExplanationsNameTheKeyAndEveryChoiceSaysWhetherItIsRight) {
  for (auto& [i, item] : items) {
    SCOPED_TRACE("item " + std::to_string(i));
    const char key = item.key();
    EXPECT_NE(item.field("explain").find(std::string("The answer is {") + key + "}."),
              std::string::npos);
    for (const char letter : kLetters) {
      const std::string frame = item.field(std::string("why-") + letter);
      const std::string verdict =
          std::string("(") + letter + (letter == key ? ") is correct" : ") is wrong");
      EXPECT_EQ(frame.rfind(verdict, 0), 0u) << frame;
    }
  }
}

struct Box {
  std::size_t width, lines;
};

TEST_P(VerbalSectionTest, FramesFitTheirBoxesAndUsePlainText) {
  const VerbalSection& section = GetParam();
  for (auto& [i, item] : items) {
    const bool tall = section.tall_items.count(i) > 0;
    const Box question = tall                          ? Box{71, 18}
                         : section.row1_items.count(i) ? Box{71, 11}
                                                       : Box{71, 10};
    const Box choice = tall ? Box{72, 2} : Box{72, 7};
    std::vector<std::pair<std::string, Box>> frames = {{"explain", question}};
    for (const char letter : kLetters) frames.push_back({std::string("why-") + letter, choice});
    for (const auto& [name, box] : frames) {
      SCOPED_TRACE("item " + std::to_string(i) + " @" + name);
      const auto lines = lines_of(item.field(name));
      EXPECT_GE(lines.size(), 1u);
      EXPECT_LE(lines.size(), box.lines);
      for (const std::string& line : lines) {
        EXPECT_LE(cells(line), box.width) << line;
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) {
          return c >= ' ' && c <= '~';
        })) << line;
        EXPECT_EQ(line.find('@'), std::string::npos) << line;
        // Highlights open and close on the same line, never nested, and each brace takes the
        // place of a blank: an opening one after a blank, a closing one before a blank, the end
        // of the line or the punctuation after which it shows as nothing.
        int depth = 0;
        for (std::size_t at = 0; at < line.size(); ++at) {
          if (line[at] == '{') {
            ++depth;
            EXPECT_TRUE(at > 0 && line[at - 1] == ' ') << line;
          } else if (line[at] == '}') {
            --depth;
            EXPECT_TRUE(at + 1 == line.size() || line[at + 1] == ' ' ||
                        runtime::ends_highlight_without_blank(line[at + 1]))
                << line;
          }
          EXPECT_TRUE(depth == 0 || depth == 1) << line;
        }
        EXPECT_EQ(depth, 0) << line;
      }
    }
  }
}

TEST_P(VerbalSectionTest, EachReadingItemHasExactlyOnePassage) {
  std::map<int, int> passages_of;
  int passages = 0;
  for (const SectionBlock& block : load_blocks(GetParam().name)) {
    if (block.kind != "passage") continue;
    ++passages;
    SCOPED_TRACE("passage " + block.name);
    int first = 0, last = 0;
    char dash = 0;
    std::istringstream(block.fields.count("items") ? block.fields.at("items") : "") >> first >>
        dash >> last;
    EXPECT_EQ(dash, '-');
    EXPECT_LE(first, last);
    EXPECT_GE(lines_of(block.fields.count("text") ? block.fields.at("text") : "").size(), 5u);
    for (int i = first; i <= last; ++i) ++passages_of[i];
  }
  EXPECT_EQ(passages, 2);
  for (int i = 1; i <= kItems; ++i)
    EXPECT_EQ(passages_of[i], type_at(i) == "reading" ? 1 : 0) << "item " << i;
}

INSTANTIATE_TEST_SUITE_P(Verbal, VerbalSectionTest, ::testing::ValuesIn(kSections),
                         [](const auto& test) { return test.param.name; });

}  // namespace
