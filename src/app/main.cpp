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
  try {
    rt.startup(course.name);
    course::run(rt);
  } catch (const runtime::ExitRequest& request) {
    host->program_ended(request.code);
    // The front end goes first, so that the message reaches a restored terminal.
    host->end();
    if (!request.message.empty()) std::cerr << request.message << '\n';
    return request.code;
  }
  return 0;
}
