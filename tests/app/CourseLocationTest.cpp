#include <gtest/gtest.h>

#include <fstream>

#include "app/CourseLocation.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

void touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream{file};
}

host::UserFolders folders_in(const fs::path& home) {
  return host::UserFolders(
      [](std::string_view) { return std::nullopt; }, home / "state", home / "data");
}

TEST(CourseLocation, TheBundledCourseIsFoundInstalledOrInTheBuildTree) {
  test_support::TempFolder root;
  // The standard layout: bin/ and share/ side by side under the prefix.
  const fs::path bin = root.path() / "usr" / "bin";
  const fs::path installed = root.path() / "usr/share/bubblesheet/courses/VUR4";
  fs::create_directories(bin);
  EXPECT_EQ(app::find_bundled_course(bin), std::nullopt);
  // A build tree keeps the course in course/ beside the program.
  touch(bin / "course" / "VUR4.CFG");
  EXPECT_EQ(app::find_bundled_course(bin), bin / "course");
  // The installed course comes first; a folder without the settings file is not the course.
  fs::create_directories(installed);
  EXPECT_EQ(app::find_bundled_course(bin), bin / "course");
  touch(installed / "VUR4.CFG");
  EXPECT_EQ(app::find_bundled_course(bin), installed);
}

TEST(CourseLocation, ANamedCourseWritesBesideItselfOnlyInTheWorkingFolder) {
  test_support::TempFolder home;
  const host::UserFolders folders = folders_in(home.path());
  app::HostOptions options;
  options.course_name = "TEST";
  const auto here = std::get<app::CourseLocation>(app::locate_course(options, folders, {}));
  EXPECT_EQ(here.name, "TEST");
  EXPECT_EQ(here.folder, fs::current_path());
  EXPECT_EQ(here.output_folder, fs::current_path());

  options.course_dir = "/srv/courses";
  const auto there = std::get<app::CourseLocation>(app::locate_course(options, folders, {}));
  EXPECT_EQ(there.folder, "/srv/courses");
  EXPECT_EQ(there.output_folder, home.path() / "data");
}

TEST(CourseLocation, TheBundledCourseReadsFromItsFolderAndWritesToTheUsers) {
  test_support::TempFolder home;
  const host::UserFolders folders = folders_in(home.path());
  app::HostOptions options;
  options.bundled_course = true;
  const fs::path bin = home.path() / "bin";
  touch(bin / "course" / "VUR4.CFG");
  const auto found = std::get<app::CourseLocation>(app::locate_course(options, folders, bin));
  EXPECT_EQ(found.name, "VUR4");
  EXPECT_EQ(found.folder, bin / "course");
  EXPECT_EQ(found.output_folder, home.path() / "data");

  fs::remove_all(bin / "course");
  const auto missing = app::locate_course(options, folders, bin);
  ASSERT_TRUE(std::holds_alternative<std::string>(missing));
  // The message names both places looked in.
  EXPECT_NE(std::get<std::string>(missing).find((bin / "course").string()), std::string::npos);
  EXPECT_NE(std::get<std::string>(missing).find("share/bubblesheet/courses/VUR4"),
            std::string::npos);
  EXPECT_TRUE(std::holds_alternative<std::string>(app::locate_course(options, folders, {})));
}

}  // namespace
