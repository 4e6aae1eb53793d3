#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "BuildFacts.h"
#include "app/HostOptions.h"
#include "host/folders/UserFolders.h"

namespace app {

// The course that comes with the program, run when no course name is given.
inline constexpr const char* kBundledCourseName = build_facts::kCourseName;

// Where a course is read from, and where what it writes goes.
struct CourseLocation {
  // The name the run time starts (the files NAME.CFG, NAME.FRM, NAME.IND).
  std::string name;
  // The folder of the course's files, and of every drive not mapped by --drive.
  std::filesystem::path folder;
  // Where files the course creates on an unmapped drive go (its output file). For a course run
  // from the working folder that is the working folder, as it always was; for any other, the
  // user's data folder, so that the course folder (perhaps an installed, read-only one) is
  // only read.
  std::filesystem::path output_folder;
};

// The bundled course's folder for a program in `program_folder`: the installed course
// (share/bubblesheet/courses/NAME beside bin/), else course/ beside the program in a build
// tree; nothing when neither holds the course.
std::optional<std::filesystem::path> find_bundled_course(
    const std::filesystem::path& program_folder);

// The places, in the order find_bundled_course tries them, for messages and --help.
std::filesystem::path installed_course_folder(const std::filesystem::path& program_folder);
std::filesystem::path build_tree_course_folder(const std::filesystem::path& program_folder);

// Where the options say the course is: the named course in --course-dir or the working
// folder, or the bundled course when no course name was given. Gives a one-line message
// when the bundled course cannot be found.
std::variant<CourseLocation, std::string> locate_course(
    const HostOptions& options, const host::UserFolders& folders,
    const std::optional<std::filesystem::path>& program_folder);

}  // namespace app
