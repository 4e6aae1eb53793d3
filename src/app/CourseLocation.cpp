#include "app/CourseLocation.h"

#include <system_error>

namespace app {
namespace {

namespace fs = std::filesystem;

bool holds_course(const fs::path& folder) {
  std::error_code error;
  return fs::is_regular_file(folder / (std::string(kBundledCourseName) + ".CFG"), error);
}

}  // namespace

// BUBBLESHEET_COURSE_FROM_BIN is the course's install folder relative to the program's, set
// by the build from the install layout.
fs::path installed_course_folder(const fs::path& program_folder) {
  return (program_folder / BUBBLESHEET_COURSE_FROM_BIN).lexically_normal();
}

fs::path build_tree_course_folder(const fs::path& program_folder) {
  return program_folder / "course";
}

std::optional<fs::path> find_bundled_course(const fs::path& program_folder) {
  for (const fs::path& folder :
       {installed_course_folder(program_folder), build_tree_course_folder(program_folder)}) {
    if (holds_course(folder)) return folder;
  }
  return std::nullopt;
}

std::variant<CourseLocation, std::string> locate_course(
    const HostOptions& options, const host::UserFolders& folders,
    const std::optional<fs::path>& program_folder) {
  if (!options.bundled_course) {
    if (options.course_dir)
      return CourseLocation{options.course_name, *options.course_dir, folders.data()};
    const fs::path here = fs::current_path();
    return CourseLocation{options.course_name, here, here};
  }
  if (!program_folder) {
    return std::string(
        "bubblesheet: cannot tell where the program is installed, so the bundled "
        "course cannot be found; name a course (see --help)");
  }
  const auto folder = find_bundled_course(*program_folder);
  if (!folder) {
    return "bubblesheet: the bundled course is missing: no " + std::string(kBundledCourseName) +
           ".CFG in " + installed_course_folder(*program_folder).string() + " or " +
           build_tree_course_folder(*program_folder).string();
  }
  return CourseLocation{kBundledCourseName, *folder, folders.data()};
}

}  // namespace app
