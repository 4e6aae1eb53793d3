#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/host/CourseLocation.h"
#include "app/host/HostOptions.h"
#include "app/host/UserFolders.h"
#include "pc/Machine.h"

namespace app {

// The host side of the program: the machine's parts chosen by the options, and the front end.
// The front end lives until end() or destruction, so the terminal is restored before anything
// is written to standard error. A window asked for with --display=window that cannot be
// opened throws runtime::ExitRequest (kExitNoWindow); under `auto` the terminal, or nothing,
// takes its place after a line on standard error.
class Host {
 public:
  // The machine reads the course's files from `course.folder` and writes to the user's folders.
  Host(const HostOptions& options, const CourseLocation& course, const UserFolders& folders);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  pc::Machine& machine() { return *machine_; }
  Display display() const { return display_; }
  // Closes the front end (restoring the terminal), then writes the lines held back meanwhile.
  void end();

 private:
  // Writes a line for the user on standard error; while the terminal front end draws on the
  // terminal, the line waits for end() instead of breaking into the screen.
  void tell(const std::string& line);

  Display display_;
  std::unique_ptr<pc::Clock> clock_;
  std::unique_ptr<pc::Printer> printer_;
  std::unique_ptr<pc::DosFiles> files_;
  std::unique_ptr<pc::FrontEnd> front_end_;
  std::unique_ptr<pc::KeySource> stream_keys_;
  std::unique_ptr<pc::Console> console_;
  std::unique_ptr<pc::Machine> machine_;
  std::unique_ptr<pc::Console> teletype_;
  std::vector<std::string> held_lines_;
};

// The front end `auto` stands for: a window when there is a display and the window module
// was built, else the terminal when standard input and output are one, else none.
Display resolve_display(Display requested);

}  // namespace app
