#pragma once
#include <filesystem>
#include <string>

namespace course_test {

// The bundled course as the build makes it, or an empty path while any of its files (the
// settings, frames, index and the answer-sheet pictures) has not been built.
std::filesystem::path bundled_course_folder();
// A fresh temporary folder holding a copy of the bundled course.
std::filesystem::path copy_of_bundled_course(const std::string& name);

}  // namespace course_test
