// The program: bubblesheet COURSE runs the practice-test course named COURSE from the
// working folder, with keys from standard input.
#include <filesystem>
#include <iostream>
#include <string>

#include "course/Course.h"
#include "engine/Runtime.h"
#include "pc/Machine.h"

int main(int argc, char** argv) {
  // The course name is the first word after the program name; further words are ignored.
  const std::string course_name = argc > 1 ? argv[1] : "";

  pc::StreamKeys keys(0);
  pc::RealClock clock;
  pc::StdoutConsole console;
  pc::FilePrinter printer("PRINTOUT.TXT");
  pc::DosFiles files(std::filesystem::current_path());
  files.set_printer(&printer);
  pc::Machine machine({keys, clock, console, printer, files, nullptr});
  engine::Runtime rt(machine);

  try {
    rt.startup(course_name);
    course::run(rt);
  } catch (const engine::ExitRequest& request) {
    if (!request.message.empty()) std::cerr << request.message << '\n';
    return request.code;
  }
}
