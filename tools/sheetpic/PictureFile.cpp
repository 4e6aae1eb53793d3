#include "sheetpic/PictureFile.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace sheetpic {

void write_plain_picture(const std::filesystem::path& path, const pc::Video::Memory& memory) {
  static_assert(sizeof(memory) == 0x4000);
  constexpr std::array<std::uint8_t, 7> header{0xFD, 0x00, 0xB8, 0x00, 0x00, 0x00, 0x40};
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(header.data()), header.size());
  out.write(reinterpret_cast<const char*>(memory.data()),
            static_cast<std::streamsize>(memory.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace sheetpic
