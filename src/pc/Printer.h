#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "pc/MemorySink.h"

namespace pc {

// Where the print-screen service and the PRN device send their text (UTF-8).
class Printer {
 public:
  // One line for the user about a printout: where it went (`failed` false), or why it did not
  // get there (`failed` true, as the PC's "printer not ready").
  using Tell = std::function<void(const std::string& line, bool failed)>;

  virtual ~Printer() = default;
  virtual void write(std::string_view text) = 0;
};

// Keeps the bytes, for tests.
using MemoryPrinter = MemorySink<Printer>;

}  // namespace pc
