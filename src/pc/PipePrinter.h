#pragma once
#include <string>
#include <string_view>

#include "pc/Printer.h"

namespace pc {

// Pipes each page printed to a command of the user's choosing (for example "lpr"), run by the
// shell once per page.
class PipePrinter final : public Printer {
 public:
  explicit PipePrinter(std::string command) : command_(std::move(command)) {}
  void write(std::string_view text) override;

 private:
  std::string command_;
};

}  // namespace pc
