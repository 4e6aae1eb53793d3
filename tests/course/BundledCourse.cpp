/*
 * Finds the built course and copies it into a folder of a test's own; the copy needs the built
 * files, since iterating over an empty path throws, so tests skip when the first function returns
 * one.
 */
#include "course/BundledCourse.h"

#include <unistd.h>

#include <string>

namespace course_test {

std::filesystem::path bundled_course_folder() {
  const std::filesystem::path folder = std::filesystem::path(BUBBLESHEET_BINARY_DIR) / "course";
  for (const char* file : {"VUR4.CFG",
                           "VUR4.FRM",
                           "VUR4.IND",
                           "PAGE1.PIC",
                           "PAGE2.PIC",
                           "PAGE2-30.PIC",
                           "PAGE2-25.PIC"}) {
    if (!std::filesystem::exists(folder / file)) return {};
  }
  return folder;
}

std::filesystem::path copy_of_bundled_course(const std::string& name) {
  // The process id keeps test processes running side by side apart; within one process each live
  // copy needs its own name, because an existing folder is deleted first.
  const auto folder = std::filesystem::temp_directory_path() /
                      ("bs_bundled_" + std::to_string(::getpid()) + "_" + name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (const auto& entry : std::filesystem::directory_iterator(bundled_course_folder())) {
    if (entry.is_regular_file()) {
      std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    }
  }
  return folder;
}

}  // namespace course_test
