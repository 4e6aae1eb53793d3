// The web edition: the bundled course, from the files built into the page, shown on the page's
// canvas. The program ends with the page's end screen, which says how to start again.
#include <emscripten.h>

#include "BuildFacts.h"
#include "course/Course.h"
#include "frontends/web/WebFrontEnd.h"
#include "host/web/PagePrinter.h"
#include "host/web/WebClock.h"
#include "pc/Console.h"
#include "pc/DosFiles.h"
#include "pc/Machine.h"
#include "runtime/core/Records.h"
#include "runtime/core/Runtime.h"

EM_JS(void, page_program_ended, (int code, const char* message),
      { bubblesheetPage.programEnded(code, UTF8ToString(message)); });

namespace {

// Where the page's build puts the course's files, and what the course writes.
constexpr const char* kCourseFolder = "/course";
constexpr const char* kOutputFolder = "/output";

}  // namespace

int main() {
  host::web::WebClock clock;
  host::web::PagePrinter printer;
  frontends::WebFrontEnd front_end;
  pc::StdoutConsole console;
  pc::DosFiles files(kCourseFolder);
  files.set_output_folder(kOutputFolder);
  files.set_printer(&printer);
  pc::Machine machine({front_end, clock, console, printer, files, &front_end, nullptr});
  runtime::Runtime rt(machine);
  try {
    rt.startup(build_facts::kCourseName);
    course::run(rt);
  } catch (const runtime::ExitRequest& request) {
    page_program_ended(request.code, request.message.c_str());
    return request.code;
  }
  return 0;
}
