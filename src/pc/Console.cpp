#include "pc/Console.h"

#include <cstdio>

#include "pc/Video.h"

namespace pc {

void StdoutConsole::write(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

void TeletypeConsole::write(std::string_view bytes) {
  // A line feed alone on DOS output is carriage return and line feed.
  for (const char c : bytes) {
    if (c == '\n') video_.teletype('\r');
    video_.teletype(static_cast<unsigned char>(c));
  }
}

}  // namespace pc
