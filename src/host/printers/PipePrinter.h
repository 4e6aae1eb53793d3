#pragma once
#include <chrono>
#include <string>
#include <string_view>

#include "pc/Printer.h"

namespace host {

// Pipes each page printed to a command of the user's choosing (for example "lpr"), run by the
// shell once per page in a process group of its own, which the program's end (a kill
// included) ends too. What the command writes, on standard output or standard error, is kept
// rather than drawn over the screen, its control characters shown as ^X: it is told with the
// failure when the command fails (an exit status other than 0, a signal, a page not read
// whole) and as lines of its own otherwise. A command that has not ended within `limit` is
// stopped and told as a failure, so that a printer never blocks the program for good.
class PipePrinter final : public pc::Printer {
 public:
  PipePrinter(std::string command, Tell tell,
              std::chrono::milliseconds limit = std::chrono::seconds(10))
      : command_(std::move(command)), tell_(std::move(tell)), limit_(limit) {}
  void write(std::string_view text) override;

 private:
  void fail(const std::string& reason, const std::string& said);

  std::string command_;
  Tell tell_;
  std::chrono::milliseconds limit_;
};

}  // namespace host
