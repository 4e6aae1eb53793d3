// Checks of the two quantitative sections of the practice book (content/sections/I.txt and
// V.txt): their shape, every key proved by the course compiler from the item's formal
// statement, the data passages' graphs, every explanation frame fitting the 40-column screen,
// and the diagram items leaving blank the cells the course draws over and putting there what
// it marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/Diagnostics.h"
#include "content/MathText.h"
#include "content/SectionPlan.h"
#include "content/SectionSource.h"
#include "coursec/Diagrams.h"
#include "coursec/FrameText.h"
#include "coursec/QuantProver.h"
#include "pc/Machine.h"
#include "runtime/core/Runtime.h"

namespace {

using content_test::load_section;
using content_test::SectionItem;

// ---------------------------------------------------------------------------------------------
// Reading the sources

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (const char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  lines.push_back(line);
  while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos)
    lines.pop_back();
  return lines;
}

// The lines of one field of a non-item block (the section head or a passage), read verbatim.
std::vector<std::string> block_field(const std::string& section, const std::string& block,
                                     const std::string& field) {
  std::ifstream in(content_test::section_path(section));
  std::vector<std::string> lines;
  std::string line;
  bool in_block = false, in_field = false;
  while (std::getline(in, line)) {
    if (line.rfind("===", 0) == 0) {
      in_block = line.rfind("=== " + block, 0) == 0;
      in_field = false;
    } else if (in_block && line.rfind("@", 0) == 0) {
      in_field = line.rfind("@" + field, 0) == 0;
      if (in_field) lines.push_back(line);
    } else if (in_field) {
      lines.push_back(line);
    }
  }
  return lines;
}

// The graph of a data passage: `@chart KIND TITLE`, then `label value` lines.
struct Chart {
  std::string kind, title;
  std::vector<std::pair<std::string, double>> rows;

  double value(const std::string& label) const {
    for (const auto& [name, v] : rows)
      if (name == label) return v;
    ADD_FAILURE() << "no row " << label << " in chart " << title;
    return NAN;
  }
  double sum(std::size_t first, std::size_t count) const {
    double total = 0;
    for (std::size_t i = first; i < first + count && i < rows.size(); ++i) total += rows[i].second;
    return total;
  }
};

Chart load_chart(const std::string& section) {
  Chart chart;
  const auto lines = block_field(section, "passage", "chart");
  if (lines.empty()) return chart;
  std::istringstream head(lines[0].substr(std::string("@chart").size()));
  head >> chart.kind;
  std::getline(head >> std::ws, chart.title);
  for (std::size_t i = 1; i < lines.size() && lines[i].rfind('@', 0) != 0; ++i) {
    const auto space = lines[i].find_last_of(' ');
    if (space == std::string::npos) continue;
    chart.rows.emplace_back(lines[i].substr(0, space), std::stod(lines[i].substr(space + 1)));
  }
  return chart;
}

// "(A) text" lines of @choices, by letter.
std::map<char, std::string> choices_of(const SectionItem& item) {
  std::map<char, std::string> choices;
  for (const auto& line : split_lines(item.field("choices")))
    if (line.size() > 4 && line[0] == '(' && line[2] == ')') choices[line[1]] = line.substr(4);
  return choices;
}

std::string lower(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// ---------------------------------------------------------------------------------------------
// The sections' shape

const std::set<int> two_page_items = {5, 8, 11, 15, 19, 23, 27, 28};
const std::set<int> enter_closes_page_one = {5, 8, 19, 27, 28};  // the others wait for ENTER only

std::string expected_type(int item) {
  if (item <= 15) return "qc";
  if (item >= 21 && item <= 25) return "data";
  return "discrete";
}

TEST(QuantitativeSections, ThirtyItemsOfTheTypesEachPositionTakes) {
  const std::pair<const char*, const char*> titles[] = {
      {"I", "SECTION I -- QUANTITATIVE        (PG. 22-27)"},
      {"V", "SECTION V -- QUANTITATIVE      (PG. 42-48)"}};
  for (const auto& [section, title] : titles) {
    SCOPED_TRACE(section);
    const auto head = block_field(section, std::string("section ") + section, "title");
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0], std::string("@title ") + title);
    const auto items = load_section(section);
    ASSERT_EQ(items.size(), 30u);
    std::string keys;
    for (const auto& [number, item] : items) {
      SCOPED_TRACE(number);
      EXPECT_EQ(item.field("type"), expected_type(number));
      keys += item.key();
      if (number <= 15) {
        EXPECT_NE(std::string("ABCD").find(item.key()), std::string::npos);
        EXPECT_FALSE(item.field("column-a").empty());
        EXPECT_FALSE(item.field("column-b").empty());
        EXPECT_TRUE(item.field("choices").empty());
      } else {
        EXPECT_NE(std::string("ABCDE").find(item.key()), std::string::npos);
        const auto choices = choices_of(item);
        EXPECT_EQ(choices.size(), 5u);
        EXPECT_EQ(choices.begin()->first, 'A');
        EXPECT_EQ(choices.rbegin()->first, 'E');
      }
    }
    // Keys spread over the letters: no letter more than three times in a row.
    for (std::size_t i = 0; i + 3 < keys.size(); ++i)
      EXPECT_FALSE(keys[i] == keys[i + 1] && keys[i] == keys[i + 2] && keys[i] == keys[i + 3])
          << "run of " << keys[i] << " from item " << i + 1;
    for (const char letter : std::string("ABCDE"))
      EXPECT_GE(std::count(keys.begin(), keys.end(), letter), 3) << letter;
  }
}

// ---------------------------------------------------------------------------------------------
// The frames fit the explanation screen (mode 4, from row 1 column 1)

// Cells a frame line takes on the screen, after the notation of mathematics: each brace is one
// cell, and the blank before `{` and after `}` go.
int cell_width(const std::string& source) {
  const std::string line = content::math_screen_line(source);
  int width = static_cast<int>(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '{' && i > 0 && line[i - 1] == ' ') --width;
    if (line[i] == '}' && i + 1 < line.size() && line[i + 1] == ' ') --width;
  }
  return width;
}

void expect_fits(const std::string& frame, std::size_t max_lines) {
  const auto lines = split_lines(frame);
  ASSERT_FALSE(lines.empty());
  EXPECT_LE(lines.size(), max_lines);
  bool open = false;
  for (const auto& line : lines) {
    SCOPED_TRACE(line);
    EXPECT_LE(cell_width(line), 39);
    for (const char c : line) {
      EXPECT_TRUE(c >= ' ' && c <= '~' && c != '@') << "character " << int(c);
      if (c == '{') {
        EXPECT_FALSE(open) << "nested highlight";
      }
      if (c == '}') {
        EXPECT_TRUE(open) << "highlight closed before it opened";
      }
      if (c == '{' || c == '}') open = c == '{';
    }
  }
  EXPECT_FALSE(open) << "highlight left open";
}

TEST(QuantitativeSections, FramesFitTheScreenAndTellHowToGoOn) {
  for (const std::string section : {"I", "V"}) {
    for (const auto& [number, item] : load_section(section)) {
      SCOPED_TRACE(section + " item " + std::to_string(number));
      const bool two_pages = section == "I" && two_page_items.count(number) > 0;
      // Row 22 of a second page holds the course's prompt; single pages keep row 23 free.
      expect_fits(item.field("explain"), 22);
      EXPECT_EQ(item.fields.count("page2") > 0, two_pages);
      if (!two_pages) continue;
      expect_fits(item.field("page2"), 21);
      const std::string last = lower(split_lines(item.field("explain")).back());
      EXPECT_NE(last.find("page 2"), std::string::npos) << last;
      EXPECT_NE(last.find("enter"), std::string::npos) << last;
      if (enter_closes_page_one.count(number) > 0) {
        EXPECT_NE(last.find("space"), std::string::npos) << last;
        EXPECT_NE(last.find("close"), std::string::npos) << last;
      } else {
        EXPECT_EQ(last.find("space"), std::string::npos) << "only ENTER goes on here: " << last;
        EXPECT_EQ(last.find("close"), std::string::npos) << "ENTER does not close here: " << last;
      }
    }
  }
}

// The explanation states its answer, and that answer is the key: "the answer is {B}", or without
// braces where a highlight would shift the cells of a diagram frame.
TEST(QuantitativeSections, ExplanationsNameTheKey) {
  static const std::regex stated(R"(answer is \{?([A-E])\}?[.:])");
  for (const std::string section : {"I", "V"}) {
    for (const auto& [number, item] : load_section(section)) {
      SCOPED_TRACE(section + " item " + std::to_string(number));
      const std::string frames = item.field("explain") + "\n" + item.field("page2");
      std::set<char> named;
      for (std::sregex_iterator it(frames.begin(), frames.end(), stated), end; it != end; ++it)
        named.insert((*it)[1].str()[0]);
      EXPECT_EQ(named, std::set<char>{item.key()});
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Keys: the course compiler proves them from each item's formal statement

TEST(QuantitativeSections, EveryKeyIsProvedAndFewItemsAreLeftUnproved) {
  for (const content::SectionPlan& section : content::section_plans()) {
    if (section.area != 'Q') continue;
    SCOPED_TRACE(std::string(section.name));
    content::Diagnostics diagnostics;
    const content::SourceFile file =
        content::read_source(content_test::section_path(std::string(section.name)),
                             std::string(section.name),
                             content::SourceKind::kSection,
                             diagnostics);
    coursec::prove_quantitative_keys(file, section, diagnostics);
    EXPECT_EQ(diagnostics.errors(), std::vector<std::string>{});
    EXPECT_LE(diagnostics.notes().size(), 3u);
  }
}

// A data passage opens with its main graph; a second chart may give what the graph lacks.
TEST(QuantitativeSections, EachSectionReadsItsMainGraph) {
  const std::pair<const char*, const char*> kinds[] = {{"I", "bar"}, {"V", "pie"}};
  for (const auto& [section, kind] : kinds) {
    SCOPED_TRACE(section);
    const auto lines = block_field(section, "passage", "chart");
    const auto charts = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.rfind("@chart", 0) == 0;
    });
    EXPECT_GE(charts, 1);
    EXPECT_LE(charts, 2);
    const Chart chart = load_chart(section);
    EXPECT_EQ(chart.kind, kind);
    EXPECT_GE(chart.rows.size(), 5u);
    for (const auto& [label, value] : chart.rows) EXPECT_GT(value, 0) << label;
    const auto items = block_field(section, "passage", "items");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0], "@items 21-25");
  }
  // The circle graph's values are percents of the whole budget.
  const Chart pie = load_chart("V");
  EXPECT_DOUBLE_EQ(pie.sum(0, pie.rows.size()), 100);
}

// ---------------------------------------------------------------------------------------------
// Diagram items: the course draws over these frames after showing them

struct Cell {
  int row, col;  // screen text cell
  bool operator<(const Cell& o) const { return std::pair{row, col} < std::pair{o.row, o.col}; }
};

using Dots = std::vector<std::pair<int, int>>;  // (dot row, dot column)

struct Radical {
  int row, col, cells;
};

struct Figure {
  const char* section;
  int item;
  const char* field;
  int frame;
  std::set<Cell> labels;  // cells the figure touches that hold a label meant to sit there
  std::vector<Radical> radicals;
  Dots dots;  // lines, circles and signs drawn over the text
};

// The frame's diagram as content/diagrams.txt gives it: its radicals, and the dots the other
// statements set on an empty screen of the explanations' graphics mode.
void read_diagram(Figure& figure) {
  content::Diagnostics diagnostics;
  const coursec::Diagrams diagrams = coursec::Diagrams::read(
      std::string(BUBBLESHEET_SOURCE_DIR) + "/content/diagrams.txt", "diagrams.txt", diagnostics);
  EXPECT_FALSE(diagnostics.failed());
  pc::ScriptedMachine pc;
  runtime::Runtime rt(pc.machine);
  rt.state().settings.colourDisplay = 'C';
  rt.execute("SETMOD", "4");
  for (const coursec::Diagram* statement : diagrams.of(figure.frame)) {
    if (statement->mnemonic == "RADICL") {
      Radical radical{};
      char comma = 0;
      std::istringstream fields(statement->fields);
      fields >> radical.row >> comma >> radical.col >> comma >> radical.cells;
      figure.radicals.push_back(radical);
    } else {
      rt.execute(statement->mnemonic, statement->fields);
    }
  }
  for (int row = 0; row < 200; ++row) {
    for (int column = 0; column < 320; ++column) {
      if (pc.machine.video().read_dot(row, column) != 0) figure.dots.emplace_back(row, column);
    }
  }
}

const std::vector<Figure>& figures() {
  static const std::vector<Figure> table = [] {
    std::vector<Figure> read = {
        {"I", 14, "explain", 17, {}, {}, {}},
        {"I", 19, "page2", 24, {}, {}, {}},
        {"I", 29, "explain", 37, {}, {}, {}},
        {"V", 8, "explain", 347, {}, {}, {}},
        {"V", 12, "explain", 351, {}, {}, {}},
        {"V", 30, "explain", 369, {}, {}, {}},
    };
    for (Figure& figure : read) read_diagram(figure);
    return read;
  }();
  return table;
}

// A frame as the screen shows it from row 1, column 1: cell (row, col) holds cell col - 1 of
// frame line row - 1, as the course compiler lays the cells out (a highlight takes a blank).
struct Screen {
  std::vector<std::string> source;  // the lines as written
  std::vector<std::string> lines;   // their cells on the screen
  char at(Cell cell) const {
    const int line = cell.row - 1, col = cell.col - 1;
    if (line < 0 || col < 0 || line >= int(lines.size()) ||
        col >= int(lines[static_cast<std::size_t>(line)].size()))
      return ' ';
    return lines[static_cast<std::size_t>(line)][static_cast<std::size_t>(col)];
  }
  std::string text(int row, int col, int cells) const {
    std::string s;
    for (int i = 0; i < cells; ++i) s += at({row, col + i});
    return s;
  }
};

Screen screen_of(const std::string& section, int item, const std::string& field) {
  const auto items = load_section(section);
  const auto it = items.find(item);
  if (it == items.end()) return {};
  Screen screen{split_lines(it->second.field(field)), {}};
  coursec::FrameSource frame{0, section + " " + std::to_string(item), {section, 1}, {}};
  for (const std::string& line : screen.source) frame.lines.push_back({1, line});
  content::Diagnostics diagnostics;
  screen.lines = coursec::compile_frame(frame, coursec::Markup{1, 26}, diagnostics).screen_lines;
  EXPECT_FALSE(diagnostics.failed()) << diagnostics.errors().front();
  return screen;
}

// A line as written with its highlight braces taken out.
std::string without_braces(std::string line) {
  std::erase_if(line, [](char c) { return c == '{' || c == '}'; });
  return line;
}

TEST(QuantitativeSections, DiagramFramesLeaveTheDrawnCellsFree) {
  const std::string descenders = "gjpqy,;_";
  for (const auto& figure : figures()) {
    SCOPED_TRACE(std::string(figure.section) + " item " + std::to_string(figure.item) + " " +
                 figure.field);
    const Screen screen = screen_of(figure.section, figure.item, figure.field);
    ASSERT_FALSE(screen.lines.empty());
    // Line positions count from the first line, so the frame may not open with a blank one.
    EXPECT_NE(screen.lines[0].find_first_not_of(' '), std::string::npos);
    // The cells stand where the source shows them: a highlight here takes a blank or nothing.
    ASSERT_EQ(screen.lines.size(), screen.source.size());
    for (std::size_t i = 0; i < screen.lines.size(); ++i)
      EXPECT_EQ(screen.lines[i], content::math_screen_line(without_braces(screen.source[i])));
    for (const auto& [row, col, cells] : figure.radicals) {
      SCOPED_TRACE("radical at " + std::to_string(row) + "," + std::to_string(col));
      const std::string radicand = screen.text(row, col, cells);
      EXPECT_EQ(radicand.find(' '), std::string::npos) << radicand;
      // A radicand of several terms may stand in parentheses.
      const bool grouped = radicand.front() == '(' && radicand.back() == ')';
      EXPECT_TRUE(grouped || (std::isalnum(static_cast<unsigned char>(radicand.front())) &&
                              std::isalnum(static_cast<unsigned char>(radicand.back()))))
          << radicand;
      EXPECT_EQ(screen.text(row, col - 2, 2), "  ");
      // The bar runs along the lowest dot row of the row above, from the sign to the radicand's
      // end, and touches the next cell's first dots.
      EXPECT_EQ(screen.text(row - 1, col - 2, cells + 2),
                std::string(static_cast<std::size_t>(cells + 2), ' '))
          << "over the radicand";
      EXPECT_EQ(descenders.find(screen.at({row - 1, col + cells})), std::string::npos)
          << "under the bar's end";
    }
    std::set<Cell> touched;
    for (const auto& [r, c] : figure.dots) touched.insert({r / 8, c / 8});
    for (const Cell cell : touched) {
      if (figure.labels.count(cell) > 0) continue;
      EXPECT_EQ(screen.at(cell), ' ') << "drawn over the text at " << cell.row << "," << cell.col;
    }
    for (const Cell cell : figure.labels) {
      EXPECT_TRUE(touched.count(cell) > 0)
          << "label " << cell.row << "," << cell.col << " lies outside the figure";
      EXPECT_NE(screen.at(cell), ' ') << cell.row << "," << cell.col;
    }
  }
}

// Item I 19: the explanation works with the lengths the stem states ("AB = 25"), each one
// standing as a number of its own in the frames.
TEST(QuantitativeSections, WorkedLengthsFollowTheStem) {
  const auto items = load_section("I");
  const SectionItem& item = items.at(19);
  std::string stem = item.field("stem");
  std::replace(stem.begin(), stem.end(), '\n', ' ');
  const std::string work = item.field("explain") + "\n" + item.field("page2");
  static const std::regex stated(R"(\b[A-Z]{2} = (\d+)\b)");
  std::size_t lengths = 0;
  for (std::sregex_iterator it(stem.begin(), stem.end(), stated), end; it != end; ++it) {
    ++lengths;
    EXPECT_TRUE(std::regex_search(work, std::regex("\\b" + (*it)[1].str() + "\\b"))) << (*it)[0];
  }
  EXPECT_GT(lengths, 0u) << stem;
}

TEST(QuantitativeSections, RadicandsAreTheItemsOwnRoots) {
  // V 12: the triangle sign stands before the stem's triangle's name.
  std::smatch name;
  const std::string stem = load_section("V").at(12).field("stem");
  ASSERT_TRUE(std::regex_search(stem, name, std::regex("triangle ([A-Z]{3})")));
  EXPECT_EQ(screen_of("V", 12, "explain").text(6, 36, 3), name[1].str());
}

// Item I 14: the line the explanation works with passes through both points the stem gives.
TEST(QuantitativeSections, WorkedLineFollowsTheStem) {
  const auto items = load_section("I");
  const SectionItem& item = items.at(14);
  const std::string stem = item.field("stem");
  const std::string work = item.field("explain");
  std::smatch equation;
  ASSERT_TRUE(std::regex_search(work, equation, std::regex(R"(l: (\d+)x \+ (\d+)y = (\d+))")));
  const int a = std::stoi(equation[1]), b = std::stoi(equation[2]), c = std::stoi(equation[3]);
  static const std::regex point(R"(\((-?\d+), (-?\d+)\))");
  std::size_t points = 0;
  for (std::sregex_iterator it(stem.begin(), stem.end(), point), end; it != end; ++it, ++points)
    EXPECT_EQ(a * std::stoi((*it)[1]) + b * std::stoi((*it)[2]), c) << (*it)[0];
  EXPECT_EQ(points, 2u) << stem;
}

}  // namespace
