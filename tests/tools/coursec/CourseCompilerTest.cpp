// The course compiler over whole content folders: each fault refused with its file and line,
// and a valid course written in the form the run time reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>

#include "CoursecFixture.h"
#include "pc/Machine.h"
#include "runtime/core/Decimal.h"
#include "runtime/core/Runtime.h"

namespace {

using coursec_test::CoursecFixture;
using coursec_test::plan_of;
using coursec_test::valid_section;

// Reads the file in binary mode so that carriage returns, the frame end byte and the offsets in
// the index keep their exact positions. A file that can't be opened gives an empty string, which
// the size check in the caller then reports.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixture leaves content/sections empty, so this pins down how absent sections are treated: a
// note for each in a plain compile, an error in a strict one.
TEST_F(CoursecFixture, BundledFramesCompileWithoutSections) {
  const coursec::Course course = compile();
  EXPECT_FALSE(diagnostics_.failed()) << errors();
  EXPECT_EQ(course.frames.size(), 8u);         // no sections: no keys, explanations or score tables
  EXPECT_EQ(diagnostics_.notes().size(), 6u);  // one per section not written yet
  // compile() clears the diagnostics before it starts, so the errors searched below come from this
  // strict run alone. The counts above had to be checked before it.
  compile(/*strict=*/true);
  EXPECT_NE(errors().find("content/sections/VII.txt: section VII is not written yet"),
            std::string::npos)
      << errors();
}

// One faulty content file. `text` becomes the whole file: a bundled one such as settings.txt loses
// its former contents, while a new one such as frames/extra.txt joins the bundled frames.
// `message` is compared as plain text, not as a pattern, so it needs no escapes.
struct FrameFault {
  std::string name;
  std::string file;  // written below content/
  std::string text;
  std::string message;  // expected in one of the errors
};

// Each row of the table runs as its own test with its own scratch folder. The fixture builds the
// folder's name from the test's name and turns the slashes of parameterised names into dashes.
class CoursecFrameFaultTest : public CoursecFixture,
                              public ::testing::WithParamInterface<FrameFault> {};

// Passes when the expected text appears anywhere in the errors. A fault may raise further errors
// too, and those are printed only when the search fails.
TEST_P(CoursecFrameFaultTest, IsRefusedWithFileAndLine) {
  write(GetParam().file, GetParam().text);
  compile();
  EXPECT_NE(errors().find(GetParam().message), std::string::npos) << errors();
}

// One cell more than the 39 that fit a line of frame 3, so the TooWide row tests the limit
// exactly.
const std::string k40(40, 'x');

INSTANTIATE_TEST_SUITE_P(
    Course, CoursecFrameFaultTest,
    ::testing::Values(
        FrameFault{"Duplicate",
                   "frames/zz.txt",
                   "\n=== frame 703\nagain\n",
                   "content/frames/zz.txt:2: frame 703: frame 703 is already given by frame "
                   "703 at content/frames/menus.txt:"},
        FrameFault{"TooWide",
                   "frames/extra.txt",
                   "=== frame 3\nfits\n" + k40 + "\n",
                   "content/frames/extra.txt:3: frame 3: line 2 takes 40 cells; at most 39 fit"},
        FrameFault{"TooManyLines",
                   "frames/extra.txt",
                   "=== frame 713\none\ntwo\nthree\n",
                   "content/frames/extra.txt:4: frame 713 has 3 lines; at most 2 fit"},
        FrameFault{"NoPlace",
                   "frames/extra.txt",
                   "=== frame 800\nhello\n",
                   "content/frames/extra.txt:1: frame 800 has no place in placements.txt"},
        FrameFault{"BadNumber",
                   "frames/extra.txt",
                   "=== frame 7x\nhello\n",
                   "content/frames/extra.txt:1: frame number `7x`"},
        FrameFault{"UnknownBlock",
                   "frames/extra.txt",
                   "=== page 7\nhello\n",
                   "content/frames/extra.txt:1: unknown block `page`"},
        FrameFault{"Tab",
                   "frames/extra.txt",
                   "=== frame 2\n\tindented\n",
                   "content/frames/extra.txt:2: tab character"},
        FrameFault{"TextBeforeBlock",
                   "frames/extra.txt",
                   "stray\n=== frame 2\nx\n",
                   "content/frames/extra.txt:1: text before the first block"},
        FrameFault{"MissingCourseFrame",
                   "frames/report.txt",
                   "=== frame 714\nheadings\n",
                   "content/frames: frame 715, which the course shows, is missing"},
        FrameFault{"TableWritten",
                   "frames/extra.txt",
                   "=== table 705\n0 200\n",
                   "content/frames/extra.txt:1: the score tables are derived from the items' "
                   "@difficulty ratings; write no table 705"},
        FrameFault{"SettingUnknown",
                   "settings.txt",
                   "colour = 'C'\n",
                   "content/settings.txt:1: unknown setting `colour`"},
        FrameFault{"SettingMissing",
                   "settings.txt",
                   "colourDisplay = 'C'\n",
                   "content/settings.txt: setting `frameEndChar` missing"},
        FrameFault{"PlacementBeyondScreen",
                   "placements.txt",
                   "703 3 4 5 76 19 6 0 14 menu\n",
                   "content/placements.txt:1: the place reaches beyond the screen"},
        FrameFault{"DiagramUnknown",
                   "diagrams.txt",
                   "15 CIRCL 27,140,8,3\n",
                   "content/diagrams.txt:1: a diagram reads `FRAME MNEMONIC FIELDS`"},
        FrameFault{"PlacementBoxBeyondScreen",
                   "placements.txt",
                   "703 3 4 5 75 19 6 0 14 box=1,2,21,80 menu\n",
                   "content/placements.txt:1: a box reads `box=TOP,LEFT,BOTTOM,RIGHT`"}),
    [](const auto& test) { return test.param.name; });

TEST_F(CoursecFixture, RadicalsNeedTheirSignAndBarCellsBlankAndACharacterUnderTheBar) {
  write("diagrams.txt", "# one radical\n15 RADICL 3,6,2,7\n");
  const std::vector<std::pair<std::string, std::string>> cases{
      // The sign takes columns 4 and 5 of row 3; the frame's line 3 starts at column 1.
      {"one\ntwo\nabcde xy\n",
       "extra.txt:4: frame 15: the radical of "
       "content/diagrams.txt:2 draws its sign over column 4 of row 3"},
      {"one\ntwo\n     x\n",
       "extra.txt:4: frame 15: the radical of content/diagrams.txt:2 "
       "has nothing under its bar at column 7 of row 3"},
      {"one\n", "extra.txt:1: frame 15: the radical of content/diagrams.txt:2 has nothing under"},
      // The bar runs under row 2 from the sign's first column through the radicand's last.
      {"one\ntwo4\n     xy\n",
       "extra.txt:3: frame 15: the radical of content/diagrams.txt:2 "
       "runs its bar through column 4 of row 2, which must be blank"},
      {"one\ntwo   x\n     xy\n",
       "extra.txt:3: frame 15: the radical of content/diagrams.txt:2 "
       "runs its bar through column 7 of row 2"}};
  // Each pass overwrites extra.txt and compiles afresh, so no case sees the frame or the errors of
  // the one before. The path is left out of the front of most messages, which a substring search
  // allows.
  for (const auto& [frame, message] : cases) {
    write("frames/extra.txt", "=== frame 15\n" + frame);
    compile();
    EXPECT_NE(errors().find(message), std::string::npos) << message << ":\n" << errors();
  }
  // The valid counterpart: the 8 stands in column 8 of row 2, the first cell past the bar, so the
  // bar's cells stay blank. The radicand is in braces, which must be accepted too.
  write("frames/extra.txt", "=== frame 15\none\ntwo    8\n     {xy}\n");
  compile();
  EXPECT_FALSE(diagnostics_.failed()) << errors();
}

// Replaces the value of one setting in the bundled settings file.
std::string settings_with(const std::string& name, const std::string& value) {
  // Reads the bundled file rather than the scratch copy, so a value changed by an earlier case
  // never carries over into the next.
  std::ifstream in(coursec_test::bundled_content() / "settings.txt");
  std::string text, line;
  while (std::getline(in, line)) {
    // rfind with position 0 tests whether the line starts with `name =`. Including the ` =` stops
    // a name from matching a longer one that begins the same way. A name that matches no line
    // leaves the text as it was, and the caller then fails for want of its error.
    text += (line.rfind(name + " =", 0) == 0 ? name + " = " + value : line) + "\n";
  }
  return text;
}

// Changes one setting at a time and leaves the rest at their bundled values, so the frameEndChar
// case depends on the bundled highlightChar. Most other cases break a limit of their own: 1000 has
// four digits for three places, TOOLONGX has eight characters for six, and boxChars gets three
// codes instead of six. The extension is given in lower case to show that the clash with FRM is
// found regardless of case.
TEST_F(CoursecFixture, SettingsThatWouldHarmTheCourseAreRefused) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cases{
      {"outputExtension", "frm", "outputExtension FRM would empty the course's own file"},
      {"frameEndChar", "1", "frameEndChar must differ from highlightChar"},
      {"highlightChar", "'x'", "highlightChar must be a byte that no frame text shows"},
      {"continueKey", "1000", "`1000` is not a number that fits 3 characters"},
      {"spareText", "TOOLONGX", "spareText holds at most 6 characters"},
      {"boxChars", "201 205 187", "boxChars takes six character codes"}};
  for (const auto& [name, value, message] : cases) {
    write("settings.txt", settings_with(name, value));
    compile();
    EXPECT_NE(errors().find(message), std::string::npos) << name << ":\n" << errors();
  }
}

// Breaks the rating of a single item in an otherwise valid section. valid_section rates item i as
// 1 + i % 5, so item 4 has 5, the top of the range.
TEST_F(CoursecFixture, DifficultyRatingsAreWholeNumbersOneToFive) {
  const std::string valid = valid_section(plan_of("III"));
  // Item 4's rating line, `@difficulty 5`, and where the messages place the item and the line.
  const std::string rating = "@type analytical\n@difficulty 5\n";
  // The search starts at item 4's heading so that it can't stop at an earlier item. If the heading
  // were gone, the inner search would give npos, the outer one would too, and the assertion below
  // would stop the test.
  const std::size_t at = valid.find(rating, valid.find("=== item 4\n"));
  ASSERT_NE(at, std::string::npos);
  // Moves from the start of the pair to the rating itself, past the @type line.
  const std::size_t line = at + rating.find("@difficulty");
  // Turns an offset into a line number counted from 1 by adding one to the newlines before it. The
  // heading of item 1 follows the section line, the title and a blank line, so it gives 1 + 3 = 4.
  const auto line_number = [&](std::size_t offset) {
    return std::to_string(
        1 + std::count(valid.begin(), valid.begin() + static_cast<long>(offset), '\n'));
  };
  // A missing rating has no line of its own, so that message points at the item's heading. A bad
  // one points at the rating's line.
  const std::string item = "III.txt:" + line_number(valid.find("=== item 4\n")) + ": ";
  const std::string field = "III.txt:" + line_number(line) + ": section III item 4: `@difficulty ";
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", item + "section III item 4 needs `@difficulty N`"},
      {"@difficulty 0\n", field + "0` is not a whole number 1 to 5"},
      {"@difficulty 6\n", field + "6` is not"},
      {"@difficulty hard\n", field + "hard` is not"},
      {"@difficulty\n", field + "` is not"}};
  for (const auto& [replacement, message] : cases) {
    std::string text = valid;
    // Replaces the line together with its newline. The empty replacement therefore removes the
    // line altogether instead of leaving a blank one, and every other replacement brings its own
    // newline.
    text.replace(line, std::string("@difficulty 5\n").size(), replacement);
    write("sections/III.txt", text);
    compile();
    EXPECT_NE(errors().find(message), std::string::npos) << message << ":\n" << errors();
  }
}

// Writes all six sections, so the strict compile has nothing to complain of, and checks the full
// set of frame numbers.
TEST_F(CoursecFixture, ValidSectionsGiveEveryFrameAndTheirKeys) {
  for (const content::SectionPlan& section : content::section_plans()) {
    write("sections/" + std::string(section.name) + ".txt", valid_section(section));
  }
  const coursec::Course course = compile(/*strict=*/true);
  ASSERT_FALSE(diagnostics_.failed()) << errors();
  // Each section's explanation frames fill its range of numbers without a gap.
  const std::vector<std::pair<int, int>> ranges{
      {1, 38}, {40, 267}, {270, 322}, {340, 369}, {381, 608}, {610, 671}};
  for (const auto& [first, last] : ranges) {
    for (int frame = first; frame <= last; ++frame) {
      EXPECT_TRUE(course.frames.contains(frame)) << "frame " << frame;
    }
  }
  // The 14 are the 8 frames that compile without sections plus 6 score tables, and the next 6 are
  // the sections' keys. The rest are the sizes of the ranges above, for example 267 - 40 + 1 =
  // 228. The exact total also catches a frame that should not be there.
  EXPECT_EQ(course.frames.size(), 14u + 6u + 38 + 228 + 53 + 30 + 228 + 62);
  // Keys: item i has the letter 'A' + i % 4 (quantitative comparison) or 'A' + i % 5.
  EXPECT_EQ(course.frames.at(680).text, "BCDEABCDEABCDEABCDEABCDEA");
  // The first 15 letters follow the four-letter cycle and end with D for item 15. Item 16 is the
  // first of another type: 16 % 5 = 1 gives B, where 16 % 4 = 0 would have given A, so the last
  // letter shows the change of cycle.
  EXPECT_EQ(course.frames.at(39).text.substr(0, 16), "BCDABCDABCDABCDB");
}

// One edit that spoils a valid section. Unlike FrameFault's, this `message` is a regular
// expression: literal parentheses need escapes, `\d+` stands for line numbers that would shift
// with the generated source, and `(.|\n)*` spans several errors because a dot doesn't match a
// newline.
struct SectionFault {
  std::string name;
  std::string section;
  std::string from;  // replaced in the valid source (first occurrence)
  std::string to;
  std::string message;
};

class CoursecSectionFaultTest : public CoursecFixture,
                                public ::testing::WithParamInterface<SectionFault> {};

TEST_P(CoursecSectionFaultTest, IsRefusedWithFileAndLine) {
  const SectionFault& fault = GetParam();
  std::string text = valid_section(plan_of(fault.section));
  const auto at = text.find(fault.from);
  // Without this check, a change to valid_section could leave `from` unmatched, and the
  // replacement below would throw instead of naming the text that was not found.
  ASSERT_NE(at, std::string::npos) << fault.from;
  text.replace(at, fault.from.size(), fault.to);
  write("sections/" + fault.section + ".txt", text);
  compile();
  EXPECT_TRUE(std::regex_search(errors(), std::regex(fault.message))) << errors();
}

INSTANTIATE_TEST_SUITE_P(
    Course, CoursecSectionFaultTest,
    ::testing::Values(
        SectionFault{"ItemMissing",
                     "III",
                     "=== item 25\n",
                     "=== item 24\n",
                     "III.txt:\\d+: item 24 is written twice.*\n.*III.txt: item 25 is missing: "
                     "section III has 25 items"},
        SectionFault{"ItemOutOfRange",
                     "VII",
                     "=== item 25\n",
                     "=== item 26\n",
                     "VII.txt:\\d+: item number `26` is not 1 to 25"},
        SectionFault{"KeyNotALetter",
                     "VI",
                     "@key B",
                     "@key F",
                     "VI.txt:\\d+: section VI item 1 needs @key with one letter A to E"},
        SectionFault{"KeyTwoLetters", "VI", "@key B", "@key BC", "item 1 needs @key"},
        SectionFault{"ComparisonKeyE",
                     "V",
                     "@key B",
                     "@key E",
                     "V.txt:\\d+: section V item 1 needs @key with one letter A to D"},
        SectionFault{"WrongType",
                     "II",
                     "@type analogy",
                     "@type antonym",
                     "II.txt:\\d+: section II item 8 must be of @type analogy"},
        SectionFault{"MissingChoiceFrame",
                     "II",
                     "@why-C\n",
                     "@why-Z\n",
                     "section II item 1 @why-C \\(frame 43\\) is missing(.|\n)*the course "
                     "never shows @why-Z"},
        SectionFault{"EmptyFrame",
                     "I",
                     "@explain\nSECTION I, QUESTION 1\nFrame 1 explains {item} 1.\n",
                     "@explain\n",
                     "I.txt:\\d+: section I item 1 @explain \\(frame 1\\) has no text"},
        SectionFault{"PageTwoNeverShown",
                     "I",
                     "@key B\n",
                     "@key B\n@page2\nnever shown\n",
                     "I.txt:\\d+: section I item 1: the course never shows @page2"},
        SectionFault{"KeysChoiceFrameNeverShown",
                     "III",
                     "=== item 7\n@type analytical\n@difficulty 3\n@key C\n",
                     "=== item 7\n@type analytical\n@difficulty 3\n@key C\n@why-C\nthe key\n",
                     "III.txt:\\d+: section III item 7: the course never shows @why-C"},
        SectionFault{"TooManyWhyPages",
                     "VII",
                     "Frame 640 explains {item} 14.\n",
                     "Frame 640 explains {item} 14.\n@next\nno room\n",
                     "VII.txt:\\d+: section VII item 14 has room for 1 @why page only"},
        SectionFault{"MissingWhyPage",
                     "VII",
                     "@next\nFrame 652 explains {item} 20.\n",
                     "",
                     "section VII item 20 @why page 2 \\(frame 652\\) is missing"},
        SectionFault{"StrayNext",
                     "V",
                     "@key B\n",
                     "@key B\n@next\nstray\n",
                     "V.txt:\\d+: section V item 1: @next separates the pages of @why only"},
        SectionFault{"FrameTooWide",
                     "II",
                     "Frame 40 explains {item} 1.",
                     std::string(72, 'w'),
                     "II.txt:\\d+: section II item 1 @explain \\(frame 40\\): line 2 takes 72 "
                     "cells; at most 71 fit"},
        SectionFault{"ExplanationWithoutItsQuestion",
                     "II",
                     "@explain\nSECTION II, QUESTION 4\n",
                     "@explain\nSection II, question 4\n",
                     "II.txt:\\d+: section II item 4 @explain \\(frame 58\\) must open with the "
                     "line `SECTION II, QUESTION 4`"},
        SectionFault{"WrongSection",
                     "I",
                     "=== section I\n",
                     "=== section V\n",
                     "I.txt:1: this file holds section I, not section V"},
        SectionFault{"TextOutsideField",
                     "I",
                     "=== item 2\n",
                     "=== item 2\nstray words\n",
                     "I.txt:\\d+: text outside a field"}),
    [](const auto& test) { return test.param.name; });

// Takes a course through the whole chain: compile, write to disk, start the run time on the
// result, then compare the files with the compiled frames.
TEST_F(CoursecFixture, WrittenCourseIsReadByTheRunTime) {
  // Both analytical sections, so that the course holds the analytical score tables.
  write("sections/III.txt", valid_section(plan_of("III")));
  write("sections/VII.txt", valid_section(plan_of("VII")));
  // Must not be strict: four sections are absent here, and a strict compile would make each an
  // error.
  const coursec::Course course = compile();
  ASSERT_FALSE(diagnostics_.failed()) << errors();
  // The course goes beside `content` under the scratch root, so the fixture's TearDown removes it
  // too. The name given here has to match the one passed to startup below.
  coursec::write_course_files(course, root() / "course", "VUR4");

  pc::ScriptedMachine pc(root() / "course");
  runtime::Runtime runtime(pc.machine);
  runtime.startup("VUR4");
  // These values have passed through the written settings record, so they check that the
  // compiler's layout and the run time's decoding agree.
  EXPECT_EQ(runtime.state().settings.colourDisplay, 'C');
  EXPECT_EQ(runtime.state().settings.continueKey, 13);
  EXPECT_EQ(runtime.state().settings.outputName, "VUR4.OUT");
  EXPECT_EQ(runtime.state().settings.boxChars[0], 201);

  // Every frame reads back as compiled through its 9-byte index record (7 decimal
  // characters of offset, then two bytes), up to the frame end character; numbers without a
  // frame hold -1.
  const std::string index = read_file(root() / "course/VUR4.IND");
  const std::string frames = read_file(root() / "course/VUR4.FRM");
  // Numbers 0 to 715 make 716 records, gaps included, because a record is found by its position
  // alone.
  ASSERT_EQ(index.size(), 9u * 716);
  for (int number = 0; number <= 715; ++number) {
    // Record n starts at byte 9n, so frame 703 has its offset in bytes 6327 to 6333. The two bytes
    // after it are left out of the number.
    const std::int32_t offset = runtime::decimal_value(
        std::string_view(index).substr(9 * static_cast<std::size_t>(number), 7));
    const auto frame = course.frames.find(number);
    if (frame == course.frames.end()) {
      EXPECT_EQ(offset, -1) << number;
      continue;
    }
    // Has to stop the test rather than just note the failure: a negative offset would turn into a
    // huge unsigned position below, and substr would throw.
    ASSERT_GE(offset, 0) << number;
    const auto start = static_cast<std::size_t>(offset);
    // The end byte is written out here, so it must agree with frameEndChar in the bundled
    // settings.
    const auto end = frames.find('\x1a', start);
    EXPECT_EQ(frames.substr(start, end - start), frame->second.text) << number;
  }
  // A table entry sits between the (2k + 1)-th and (2k + 2)-th separators.
  const std::string& table = course.frames.at(707).text;
  std::size_t at = 0;
  // Each step moves just past the next separator. For k = 50 that is 101 steps, so `at` ends on
  // the first character of the entry and the 102nd separator closes it. Entry 50 corresponds to
  // all the items of sections III and VII, 25 in each, and gives the score 800.
  for (int separator = 0; separator < 2 * 50 + 1; ++separator) at = table.find('@', at) + 1;
  EXPECT_EQ(table.substr(at, table.find('@', at) - at), "800");
}

}  // namespace
