#pragma once
#include <string>

namespace runtime {

// The course name: the first word after the program name, words split at blanks and tabs
// (no quoting); the empty text without one. Further words are ignored.
std::string course_name_from_args(int argc, const char* const argv[]);

}  // namespace runtime
