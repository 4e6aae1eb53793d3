#pragma once
#include <memory>

#include "app/host/HostOptions.h"
#include "pc/Machine.h"

namespace app {

// The host side of the program: the machine's parts chosen by the options, and the front end.
// The front end lives until end() or destruction, so the terminal is restored before anything
// is written to standard error. A window asked for with --display=window that cannot be
// opened throws runtime::ExitRequest (kExitNoWindow); under `auto` the terminal, or nothing,
// takes its place after a line on standard error.
class Host {
 public:
  explicit Host(const HostOptions& options);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  pc::Machine& machine() { return *machine_; }
  Display display() const { return display_; }
  // Closes the front end (restoring the terminal).
  void end();

 private:
  Display display_;
  std::unique_ptr<pc::Clock> clock_;
  std::unique_ptr<pc::Printer> printer_;
  std::unique_ptr<pc::DosFiles> files_;
  std::unique_ptr<pc::FrontEnd> front_end_;
  std::unique_ptr<pc::KeySource> stream_keys_;
  std::unique_ptr<pc::Console> console_;
  std::unique_ptr<pc::Machine> machine_;
  std::unique_ptr<pc::Console> teletype_;
};

// The front end `auto` stands for: a window when there is a display and the window module
// was built, else the terminal when standard input and output are one, else none.
Display resolve_display(Display requested);

}  // namespace app
