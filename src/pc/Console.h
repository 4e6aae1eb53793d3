#pragma once
#include <string>
#include <string_view>

#include "pc/MemorySink.h"

namespace pc {

class Video;

// Standard output as the DOS program saw it: the diagnostics channel, and the record of keys
// in key mode 'L'. Bytes go out exactly as written.
class Console {
 public:
  virtual ~Console() = default;
  virtual void write(std::string_view bytes) = 0;
};

// The process's standard output, when it is a file, a pipe or a terminal nobody draws on.
class StdoutConsole final : public Console {
 public:
  void write(std::string_view bytes) override;
};

// Standard output when it is the terminal the front end draws on: the bytes go onto the
// emulated screen through the teletype service, as on the real machine.
class TeletypeConsole final : public Console {
 public:
  explicit TeletypeConsole(Video& video) : video_(video) {}
  void write(std::string_view bytes) override;

 private:
  Video& video_;
};

// Keeps the bytes, for tests.
using MemoryConsole = MemorySink<Console>;

}  // namespace pc
