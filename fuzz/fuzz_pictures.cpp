// Fuzzes the picture loader: the input's first byte chooses the mode (4 or 6), the kind letter
// and whether the whole screen is replaced (or, for M, the load offset); the rest is the
// picture file. For W the mode and flag bits choose the display kind instead, and the file's
// first four bytes, as signed numbers, give the window. Every kind is loaded twice, so that a
// second load meets the picture buffer the first one left.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/core/Runtime.h"

namespace {

constexpr char kKinds[] = {'C', 'E', 'e', 'M', 'V', 'W', 'P'};

// One folder per fuzzing process, removed at exit; in memory where the system has a memory
// file system, as the file is written again for every input.
std::filesystem::path scratch_folder() {
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

struct PictureFolder {
  std::filesystem::path path =
      scratch_folder() / ("bs-fuzz-pictures-" + std::to_string(::getpid()));
  PictureFolder() { std::filesystem::create_directories(path); }
  ~PictureFolder() { std::filesystem::remove_all(path); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const PictureFolder folder;
  if (size == 0 || size > 40000) return 0;
  const std::uint8_t choice = data[0];
  {
    std::ofstream out(folder.path / "FUZZ.PIC", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  pc::ScriptedMachine pc(folder.path);
  runtime::Runtime rt(pc.machine);
  const bool mode4 = (choice & 0x80) != 0;
  const bool flag = (choice & 0x40) != 0;
  const char kind = kKinds[(choice & 0x3F) % sizeof kKinds];
  std::string text = std::string("\"FUZZ.PIC\",") + kind + ",";
  if (kind == 'W') {
    // Text mode 3, the two graphics modes, or the enhanced display over mode 6.
    const char display = "TMHE"[(mode4 ? 1 : 0) + (flag ? 2 : 0)];
    pc.machine.video().set_mode(display == 'T' ? 3 : display == 'M' ? 4 : 6);
    rt.state().screen.display_kind = display;
    for (std::size_t i = 1; i <= 4; ++i) {
      const int number = i < size ? static_cast<std::int8_t>(data[i]) : 0;
      text += std::to_string(number) + (i < 4 ? "," : "");
    }
  } else {
    pc.machine.video().set_mode(mode4 ? 4 : 6);
    rt.state().screen.display_kind = mode4 ? 'M' : 'H';
    // The third field is the load offset for M, the replace flag for the others.
    text += kind == 'M' ? (flag ? "12800" : "0") : (flag ? "F" : "X");
  }
  rt.execute("GETPIC", text);
  rt.execute("GETPIC", text);
  return 0;
}
