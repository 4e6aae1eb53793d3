// The web edition: the bundled course, from the files built into the page, shown on the page's
// canvas. The program ends with the page's end screen, which says how to start again.
#include <emscripten.h>

#include "BuildFacts.h"
#include "app/web/WebHost.h"
#include "course/Course.h"
#include "runtime/core/Records.h"
#include "runtime/core/Runtime.h"

EM_JS(void, page_program_ended, (int code, const char* message),
      { bubblesheetPage.programEnded(code, UTF8ToString(message)); });

int main() {
  app::web::WebHost host;
  if (const auto code = host.ended_early()) {
    page_program_ended(*code, "");
    return *code;
  }
  runtime::Runtime rt(host.machine());
  try {
    rt.startup(build_facts::kCourseName);
    course::run(rt);
  } catch (const runtime::ExitRequest& request) {
    host.program_ended(request.code);
    page_program_ended(request.code, request.message.c_str());
    return request.code;
  }
  return 0;
}
