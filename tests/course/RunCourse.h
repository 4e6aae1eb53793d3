#pragma once
#include <string_view>

#include "runtime/core/Runtime.h"

namespace course_test {

// Starts the course named `course` on the run time and runs it until it exits: the exit code.
int run_course_to_exit(runtime::Runtime& rt, std::string_view course = "VUR4");

}  // namespace course_test
