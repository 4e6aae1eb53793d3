/*
 * Starts the command anew for each write and waits in pclose until it exits.
 */
#include "pc/PipePrinter.h"

#include <cstdio>

namespace pc {

void PipePrinter::write(std::string_view text) {
  std::FILE* pipe = popen(command_.c_str(), "w");
  if (pipe == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), pipe);
  pclose(pipe);
}

}  // namespace pc
