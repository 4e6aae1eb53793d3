// Fuzzes the picture loader: the input's first byte chooses the mode (4 or 6), the kind letter
// and whether the whole screen is replaced (or, for M, the load offset); the rest is the picture file. Every kind is loaded
// twice, so that a second load meets the picture buffer the first one left.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Runtime.h"

namespace {

constexpr char kKinds[] = {'C', 'E', 'e', 'M', 'V', 'W', 'P'};

// One folder per fuzzing process, removed at exit.
struct PictureFolder {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("bs-fuzz-pictures-" + std::to_string(::getpid()));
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
  engine::Runtime rt(pc.machine);
  const bool mode4 = (choice & 0x80) != 0;
  pc.machine.video().set_mode(mode4 ? 4 : 6);
  rt.screen.displayKind = mode4 ? 'M' : 'H';
  const char kind = kKinds[(choice & 0x3F) % sizeof kKinds];
  // The third field is the load offset for M, the replace flag for the others.
  const bool flag = (choice & 0x40) != 0;
  const std::string option = kind == 'M' ? (flag ? "12800" : "0") : (flag ? "F" : "X");
  const std::string text = std::string("\"FUZZ.PIC\",") + kind + "," + option;
  rt.execute("GETPIC", text);
  rt.execute("GETPIC", text);
  return 0;
}
