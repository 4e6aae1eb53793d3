#pragma once
#include <filesystem>

#include "pc/Video.h"

namespace sheetpic {

// Writes the screen memory as a plain picture file: the 7-byte header of a memory image
// (marker 0xFD, segment 0xB800, offset 0, length 16384, each word low byte first), then the
// 16384 bytes. Throws std::runtime_error when the file cannot be written.
void write_plain_picture(const std::filesystem::path& path, const pc::Video::Memory& memory);

}  // namespace sheetpic
