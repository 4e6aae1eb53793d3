// The program: bubblesheet [OPTIONS] [COURSE] runs the practice-test course named COURSE from
// the working folder (or the bundled course), shown by the front end the options choose.
#include <csignal>
#include <iostream>
#include <memory>
#include <new>
#include <variant>

#include "app/CourseLocation.h"
#include "app/ExitCodes.h"
#include "app/Host.h"
#include "app/HostOptions.h"
#include "app/Places.h"
#include "app/ProgramFolder.h"
#include "course/Course.h"
#include "host/folders/UserFolders.h"
#include "host/results/History.h"
#include "host/results/ReportFile.h"
#include "host/results/ResultsFolder.h"
#include "runtime/core/Records.h"
#include "runtime/core/Runtime.h"

namespace {

// The course's own "Unable to open NAME.CFG" ends without a newline; the line is ended here, and
// a named course that is not there is explained: the name reads it from the working folder.
void explain_failed_start(const app::HostOptions& options, const app::CourseLocation& course) {
  std::cout << std::endl;
  if (options.bundled_course) return;
  std::cerr << "bubblesheet: the course " << course.name << " is read from "
            << course.folder.string() << " (" << course.name << ".CFG, " << course.name << ".FRM, "
            << course.name << ".IND); without a course name, the bundled course runs\n";
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that goes away (a printer command, a pipe on standard output) is an error to
  // report, not a reason to die with the terminal left raw.
  std::signal(SIGPIPE, SIG_IGN);
  const std::optional<std::filesystem::path> program_folder = app::program_folder();
  std::variant<app::HostOptions, app::ParseExit> parsed;
  try {
    parsed = app::parse_host_options(
        argc,
        argv,
        app::describe_places(program_folder,
                             host::UserFolders::from_environment(std::nullopt, std::nullopt)));
  } catch (const std::bad_alloc&) {
    std::cerr << "Too many args.\n";
    return app::kExitTooManyArgs;
  }
  if (const auto* exit = std::get_if<app::ParseExit>(&parsed)) {
    (exit->code == 0 ? std::cout : std::cerr) << exit->text;
    return exit->code;
  }
  const auto& options = std::get<app::HostOptions>(parsed);
  const host::UserFolders folders =
      host::UserFolders::from_environment(options.state_dir, options.data_dir);
  if (options.history || options.report_file) {
    const host::ResultsFolder store(folders.results());
    if (options.history) return host::print_history(store, std::cout, std::cerr);
    return host::write_report(
        store, options.report_attempt, *options.report_file, std::cout, std::cerr);
  }

  const auto located = app::locate_course(options, folders, program_folder);
  if (const auto* failure = std::get_if<std::string>(&located)) {
    std::cerr << *failure << '\n';
    return runtime::kExitNoSettings;
  }
  const auto& course = std::get<app::CourseLocation>(located);

  std::unique_ptr<app::Host> host;
  try {
    host = std::make_unique<app::Host>(options, course, folders);
  } catch (const runtime::ExitRequest& failure) {
    std::cerr << failure.message << '\n';
    return failure.code;
  }
  if (const auto code = host->ended_early()) {
    host->end();
    return *code;
  }
  runtime::Runtime rt(host->machine());
  bool started = false;
  try {
    rt.startup(course.name);
    started = true;
    course::run(rt);
  } catch (const runtime::ExitRequest& request) {
    host->program_ended(request.code);
    // The front end goes first, so that the message reaches a restored terminal.
    host->end();
    if (!request.message.empty()) std::cerr << request.message << '\n';
    if (!started) explain_failed_start(options, course);
    return request.code;
  }
  return 0;
}
