#include <gtest/gtest.h>

#include <vector>

#include "app/HostOptions.h"

namespace {

std::variant<app::HostOptions, app::ParseExit> parse(std::vector<const char*> words) {
  words.insert(words.begin(), "bubblesheet");
  return app::parse_host_options(static_cast<int>(words.size()), words.data());
}

TEST(HostOptions, OptionsBeforeTheCourseName) {
  const auto parsed = parse({"--display=none",
                             "--snapshots=shots",
                             "--drive",
                             "B=pics",
                             "--printer=|lpr",
                             "--clock=virtual:1999-12-31T23:59:00",
                             "VUR4",
                             "--display=window",
                             "extra"});
  ASSERT_TRUE(std::holds_alternative<app::HostOptions>(parsed));
  const auto& o = std::get<app::HostOptions>(parsed);
  EXPECT_EQ(o.display, app::Display::kNone);
  EXPECT_EQ(o.snapshots->string(), "shots");
  ASSERT_EQ(o.drives.size(), 1u);
  EXPECT_EQ(o.drives[0].first, 'B');
  EXPECT_EQ(o.printer, "|lpr");
  EXPECT_TRUE(o.virtual_clock);
  EXPECT_EQ(o.clock_start.year, 1999);
  EXPECT_EQ(o.clock_start.minute, 59);
  // Words after the course name belong to the course and are ignored.
  EXPECT_EQ(o.course_name, "VUR4");
}

TEST(HostOptions, DefaultsAndMissingCourse) {
  const auto parsed = parse({});
  ASSERT_TRUE(std::holds_alternative<app::HostOptions>(parsed));
  const auto& o = std::get<app::HostOptions>(parsed);
  EXPECT_EQ(o.display, app::Display::kAuto);
  EXPECT_FALSE(o.virtual_clock);
  EXPECT_EQ(o.printer, "");
  // No course name runs the bundled course; an empty one is a course name, as on the PC.
  EXPECT_TRUE(o.bundled_course);
  for (const char* empty : {"", " \t"}) {
    const auto named = parse({empty});
    ASSERT_TRUE(std::holds_alternative<app::HostOptions>(named));
    EXPECT_FALSE(std::get<app::HostOptions>(named).bundled_course);
    EXPECT_EQ(std::get<app::HostOptions>(named).course_name, "");
  }
}

TEST(HostOptions, CourseDirNamesTheFolderOfTheNamedCourse) {
  const auto parsed = parse({"--course-dir", "/srv/courses", "TEST"});
  ASSERT_TRUE(std::holds_alternative<app::HostOptions>(parsed));
  const auto& o = std::get<app::HostOptions>(parsed);
  EXPECT_FALSE(o.bundled_course);
  EXPECT_EQ(o.course_name, "TEST");
  ASSERT_TRUE(o.course_dir);
  EXPECT_EQ(o.course_dir->string(), "/srv/courses");
  EXPECT_FALSE(std::get<app::HostOptions>(parse({"TEST"})).course_dir);
}

TEST(HostOptions, HelpVersionAndErrors) {
  struct Case {
    std::vector<const char*> words;
    int code;
    const char* says;
  };
  const Case cases[] = {
      {{"--help"}, 0, "--display"},
      {{"--help"}, 0, "COURSE"},
      {{"--version"}, 0, "bubblesheet"},
      {{"--version"}, 0, "MIT licence"},
      {{"--version"}, 0, "CC BY 4.0"},
      {{"--display=tv", "VUR4"}, 2, "display"},
      {{"--drive", "BB", "VUR4"}, 2, "X=DIR"},
      {{"--clock=virtual:1999-13-01T00:00:00", "VUR4"}, 2, "clock"},
      {{"--clock=fast", "VUR4"}, 2, "clock"},
      {{"--bogus", "VUR4"}, 2, "unknown option --bogus"},
      {{"--course-dir", "/srv/courses"}, 2, "wants a course name"},
      {{"--resume", "--no-resume", "VUR4"}, 2, "resume"},
      {{"--report"}, 2, "FILE.html"},
      {{"--report=0", "x.html"}, 2, "from 1"},
      // --report=N names an attempt; the file is the next word, and the only one.
      {{"--report=abc", "x.html"}, 2, "wants an attempt number, not abc"},
      {{"--report=l"}, 2, "wants an attempt number, not l"},
      {{"--report=page.html"}, 2, "wants an attempt number, not page.html"},
      {{"--report=1", "x.html", "extra"}, 2, "extra is one word too many"},
      {{"--report", "x.html", "VUR4"}, 2, "VUR4 is one word too many"},
      // One dash: not a bundle of short flags that happens to hold -h.
      {{"-history"}, 2, "unknown option -history"},
      {{"-version", "VUR4"}, 2, "unknown option -version"},
      {{"--extra-time=30", "VUR4"}, 2, "extra-time"},
      {{"--colors=pink", "VUR4"}, 2, "colors"},
      {{"--help"}, 0, "high-contrast"},
      {{"--scale=0", "VUR4"}, 2, "scale"},
      {{"--scale=7", "VUR4"}, 2, "scale"},
      {{"--extra-time=", "VUR4"}, 2, "extra-time"},
      // An empty value is a mistake about its option, never the next word or the default.
      {{"--printer=", "VUR4"}, 2, "--printer wants a value"},
      {{"--snapshots=", "VUR4"}, 2, "--snapshots wants a value"},
      {{"--course-dir=", "VUR4"}, 2, "--course-dir wants a value"},
      {{"--printer", "", "VUR4"}, 2, "--printer wants a value"},
      {{"--printer=|", "VUR4"}, 2, "wants a command"},
      {{"--clock=virtual:1987-02-30T10:00:00", "VUR4"}, 2, "clock"},
      {{"--clock=virtual:1987-04-31T10:00:00", "VUR4"}, 2, "clock"},
      {{"--clock=virtual:1900-02-29T10:00:00", "VUR4"}, 2, "clock"},
      {{"PRN"}, 2, "PRN is the name of a DOS device"},
      {{"nul"}, 2, "DOS device"},
      {{"CON.CFG"}, 2, "DOS device"},
      {{"LPT1:"}, 2, "DOS device"},
      {{"--course-dir=/srv", "./VUR4"}, 2, "not both"},
      {{"courses/"}, 2, "names a folder"},
  };
  for (const Case& c : cases) {
    const auto parsed = parse(c.words);
    ASSERT_TRUE(std::holds_alternative<app::ParseExit>(parsed)) << c.words[0];
    const auto& exit = std::get<app::ParseExit>(parsed);
    EXPECT_EQ(exit.code, c.code) << c.words[0];
    EXPECT_NE(exit.text.find(c.says), std::string::npos) << exit.text;
  }
}

TEST(HostOptions, FoldersJournalAndResults) {
  const auto parsed =
      parse({"--state-dir=st", "--data-dir", "da", "--no-journal", "--resume", "VUR4"});
  ASSERT_TRUE(std::holds_alternative<app::HostOptions>(parsed));
  const auto& o = std::get<app::HostOptions>(parsed);
  EXPECT_EQ(o.state_dir->string(), "st");
  EXPECT_EQ(o.data_dir->string(), "da");
  EXPECT_FALSE(o.journal);
  EXPECT_EQ(o.resume, app::ResumeAnswer::kResume);
  EXPECT_FALSE(o.report_file);

  struct ReportCase {
    std::vector<const char*> words;
    int attempt;
    const char* file;
  };
  const ReportCase reports[] = {
      {{"--report", "page.html"}, 0, "page.html"},
      {{"--report=3", "page.html"}, 3, "page.html"},
      {{"--report", "3", "page.html"}, 3, "page.html"},
  };
  for (const ReportCase& c : reports) {
    const auto r = parse(c.words);
    ASSERT_TRUE(std::holds_alternative<app::HostOptions>(r)) << c.words[1];
    const auto& ro = std::get<app::HostOptions>(r);
    ASSERT_TRUE(ro.report_file) << c.words[0];
    EXPECT_EQ(ro.report_file->string(), c.file);
    EXPECT_EQ(ro.report_attempt, c.attempt);
  }
  for (const int percent : {25, 50, 100}) {
    const std::string word = "--extra-time=" + std::to_string(percent);
    const auto extra = parse({word.c_str(), "VUR4"});
    ASSERT_TRUE(std::holds_alternative<app::HostOptions>(extra)) << word;
    EXPECT_EQ(std::get<app::HostOptions>(extra).extra_time_percent, percent);
  }
  EXPECT_EQ(o.extra_time_percent, 0);
  EXPECT_EQ(o.colours, "standard");
  EXPECT_EQ(o.window_scale, 0);
  const auto look = parse({"--colors=colour-blind", "--scale=3", "VUR4"});
  ASSERT_TRUE(std::holds_alternative<app::HostOptions>(look));
  EXPECT_EQ(std::get<app::HostOptions>(look).colours, "colour-blind");
  EXPECT_EQ(std::get<app::HostOptions>(look).window_scale, 3);
  const auto history = parse({"--history", "--no-resume"});
  ASSERT_TRUE(std::holds_alternative<app::HostOptions>(history));
  EXPECT_TRUE(std::get<app::HostOptions>(history).history);
  EXPECT_EQ(std::get<app::HostOptions>(history).resume, app::ResumeAnswer::kAfresh);
}

// The course name after --drive's folder, after "--", and with a folder of its own.
TEST(HostOptions, WhereTheCourseNameIsFound) {
  struct Case {
    std::vector<const char*> words;
    const char* course;
    const char* folder;  // "": none
    std::size_t drives;
  };
  const Case cases[] = {
      {{"--drive", "B=.", "VUR4"}, "VUR4", "", 1},
      {{"--drive=B=.", "VUR4"}, "VUR4", "", 1},
      {{"--drive", "B=.", "--drive", "C=pics", "VUR4"}, "VUR4", "", 2},
      {{"--", "VUR4"}, "VUR4", "", 0},
      {{"--display=none", "--", "-odd"}, "-odd", "", 0},
      {{"--printer", "out.txt", "--", "VUR4", "--"}, "VUR4", "", 0},
      {{"./VUR4"}, "VUR4", ".", 0},
      {{"/srv/courses/VUR4"}, "VUR4", "/srv/courses", 0},
      {{"--clock=virtual:1988-02-29T10:00:00", "VUR4"}, "VUR4", "", 0},
      {{"--no-journal", "--", "VUR4"}, "VUR4", "", 0},
      {{"--resume", "--drive", "B=.", "--", "VUR4"}, "VUR4", "", 1},
  };
  for (const Case& c : cases) {
    const auto parsed = parse(c.words);
    ASSERT_TRUE(std::holds_alternative<app::HostOptions>(parsed))
        << c.words[0] << ": " << std::get<app::ParseExit>(parsed).text;
    const auto& o = std::get<app::HostOptions>(parsed);
    EXPECT_EQ(o.course_name, c.course) << c.words[0];
    EXPECT_FALSE(o.bundled_course) << c.words[0];
    EXPECT_EQ(o.course_dir ? o.course_dir->string() : "", c.folder) << c.words[0];
    EXPECT_EQ(o.drives.size(), c.drives) << c.words[0];
  }
}

}  // namespace
