#include "course/RunCourse.h"

#include "course/Course.h"

namespace course_test {

int run_course_to_exit(runtime::Runtime& rt, std::string_view course) {
  try {
    rt.startup(course);
    course::run(rt);
  } catch (const runtime::ExitRequest& request) {
    return request.code;
  }
}

}  // namespace course_test
