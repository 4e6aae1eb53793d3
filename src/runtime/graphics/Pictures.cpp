// GETPIC: picture files copied or merged straight into the screen memory, always through the
// one picture buffer.
//
// Every transfer is cut at the end of the buffer and of the memory it writes, so a file of
// any content and length leaves everything outside the screen image, the enhanced display
// memory and the picture buffer alone.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>

#include "pc/DosFiles.h"
#include "runtime/core/Decimal.h"
#include "runtime/graphics/GraphicsStatements.h"

namespace runtime {
namespace {

using Buffer = std::array<std::uint8_t, runtime::PictureBuffer::kBytes>;

constexpr std::size_t kBank = 8192;
constexpr std::size_t kBankShown = 8000;
constexpr std::size_t kRowBytes = 80;
constexpr std::size_t kPlainHeader = 7;
constexpr std::size_t kRowOrderedHeader = 256;
constexpr std::size_t kEnhancedSecondPart = 11616;
constexpr std::size_t kPackedBlock = 512;

// Reads the file from `offset` into the buffer from its start; what a short file does not
// deliver keeps the previous load's bytes.
void load_from(pc::File& file, std::size_t offset, Buffer& buffer) {
  file.seek(static_cast<std::int64_t>(offset));
  file.read_fully(buffer);
}

// The file's length as the 16-bit DOS length word gave it.
std::size_t length_word(pc::File& file) {
  return static_cast<std::size_t>(
      static_cast<std::uint64_t>(std::max<std::int64_t>(file.size(), 0)) % 65536u);
}

// Decodes (value, count) pairs into the buffer from its start. Counts are signed bytes: 1 to
// 127 repeat the value, 0 and the negative counts add nothing. Decoding stops at the end of
// the buffer, and the last byte of a block of odd length, having no count, is ignored.
void decode_packed(pc::File& file, Buffer& buffer) {
  std::array<std::uint8_t, kPackedBlock> block{};
  std::size_t at = 0;
  while (at < buffer.size()) {
    const std::size_t got = file.read(block);
    if (got == 0) return;
    for (std::size_t k = 0; k + 1 < got && at < buffer.size(); k += 2) {
      const auto count = static_cast<std::int8_t>(block[k + 1]);
      if (count <= 0) continue;
      const std::size_t n = std::min(static_cast<std::size_t>(count), buffer.size() - at);
      std::fill_n(buffer.begin() + static_cast<std::ptrdiff_t>(at), n, block[k]);
      at += n;
    }
  }
}

// Shows the buffer: F replaces the whole screen memory in one copy, otherwise the picture's
// dots are added to the displayed part of both banks.
void show(const Buffer& buffer, bool replace, pc::Video::Memory& screen) {
  if (replace) {
    std::memcpy(screen.data(), buffer.data(), screen.size());
    return;
  }
  for (std::size_t bank = 0; bank < screen.size(); bank += kBank) {
    std::transform(screen.begin() + bank,
                   screen.begin() + bank + kBankShown,
                   buffer.begin() + bank,
                   screen.begin() + bank,
                   std::bit_or<>());
  }
}

// Copies `count` bytes from the buffer at `from` to `to` in `memory`, both cut at their ends.
void copy_cut(const Buffer& buffer, std::size_t from, std::span<std::uint8_t> memory,
              std::size_t to, std::size_t count) {
  if (from >= buffer.size() || to >= memory.size()) return;
  count = std::min({count, buffer.size() - from, memory.size() - to});
  std::memcpy(memory.data() + to, buffer.data() + from, count);
}

// A window put rectangle: text rows top to bottom and columns left to right, inclusive.
struct Window {
  std::int32_t top;
  std::int32_t left;
  std::int32_t bottom;
  std::int32_t right;
};

// Puts the buffer into a window of the screen, consuming it from its start. A window whose
// right column is left of its left column, whose bottom is above its top, that has a negative
// coordinate, or that would reach past the end of the memory it writes is rejected whole:
// nothing is copied, rather than a part of a picture in the wrong place.
void put_window(const Buffer& buffer, const Window& window, char kind, pc::Video& video) {
  if (window.top < 0 || window.left < 0 || window.bottom < window.top ||
      window.right < window.left) {
    return;
  }
  const auto top = static_cast<std::size_t>(window.top);
  const auto left = static_cast<std::size_t>(window.left);
  const auto bottom = static_cast<std::size_t>(window.bottom);
  const auto width = static_cast<std::size_t>(window.right) - left + 1;
  std::size_t from = 0;
  if (kind == 'T') {
    const std::size_t row_length = video.video_mode() == 3 ? 160 : 80;
    if (bottom * row_length + 2 * left + 2 * width > video.memory().size()) return;
    for (std::size_t r = top; r <= bottom; ++r, from += 2 * width) {
      copy_cut(buffer, from, video.memory(), r * row_length + 2 * left, 2 * width);
    }
    return;
  }
  // In graphics each text row is 8 dot rows; the columns count bytes of a dot row.
  const bool enhanced = kind == 'E';
  const std::span<std::uint8_t> memory = enhanced ? std::span<std::uint8_t>(video.enhanced_memory())
                                                  : std::span<std::uint8_t>(video.memory());
  const auto offset = [&](std::size_t r, std::size_t k) {
    return enhanced ? 640 * r + kRowBytes * k + left
                    : 320 * r + kRowBytes * (k / 2) + left + (k % 2) * kBank;
  };
  if (offset(bottom, 7) + width > memory.size()) return;
  for (std::size_t r = top; r <= bottom; ++r) {
    for (std::size_t k = 0; k < 8; ++k, from += width)
      copy_cut(buffer, from, memory, offset(r, k), width);
  }
}

}  // namespace

void getpic(Runtime& rt) {
  // The name is taken whole, however long; the host's file service decides whether it opens.
  std::array<char, 256> name{};
  rt.string_argument(0, name);
  const std::unique_ptr<pc::File> file = rt.machine().files().open_read(name.data());
  if (!file) {
    rt.diagnostic("Unable to open %s\n", name.data());
    return;
  }
  Buffer& buffer = rt.state().picture_buffer.bytes;
  pc::Video& video = rt.machine().video();
  const char kind = rt.field_letter(1);
  const std::string_view option = rt.field_text(2);
  const bool replace = !option.empty() && option.front() == 'F';
  switch (kind) {
    case 'C':
      decode_packed(*file, buffer);
      show(buffer, replace, video.memory());
      break;
    case 'E': {
      auto& enhanced = video.enhanced_memory();
      file->read_fully(buffer);
      std::memcpy(enhanced.data(), buffer.data(), buffer.size());
      file->read_fully(std::span(buffer).first(kEnhancedSecondPart));
      std::memcpy(enhanced.data() + buffer.size(), buffer.data(), kEnhancedSecondPart);
      break;
    }
    case 'e': {
      // The even and odd rows of the banked image become 200 consecutive rows.
      load_from(*file, kPlainHeader, buffer);
      auto& enhanced = video.enhanced_memory();
      for (std::size_t k = 0; k < 100; ++k) {
        std::memcpy(enhanced.data() + 160 * k, buffer.data() + kRowBytes * k, kRowBytes);
        std::memcpy(enhanced.data() + 160 * k + kRowBytes,
                    buffer.data() + kBank + kRowBytes * k,
                    kRowBytes);
      }
      break;
    }
    case 'M': {
      // A load that would run past the buffer is cut at its end; an offset outside the buffer
      // loads nothing.
      const std::size_t length = length_word(*file);
      const std::int32_t offset = rt.field_value(2);
      file->seek(0);
      if (offset < 0 || static_cast<std::size_t>(offset) >= buffer.size()) break;
      const auto start = static_cast<std::size_t>(offset);
      file->read_fully(std::span(buffer).subspan(start, std::min(length, buffer.size() - start)));
      break;
    }
    case 'V': {
      load_from(*file, kRowOrderedHeader, buffer);
      // Source rows in pairs, the even one into bank 0 and the odd one into bank 1, while
      // fewer than 16128 buffer bytes are used: 101 pairs, the last into the undisplayed tails.
      auto& memory = video.memory();
      for (std::size_t used = 0, pair = 0; used < 16128; used += 2 * kRowBytes, ++pair) {
        for (std::size_t i = 0; i < kRowBytes; ++i) {
          memory[kRowBytes * pair + i] |= buffer[used + i];
          memory[kBank + kRowBytes * pair + i] |= buffer[used + kRowBytes + i];
        }
      }
      break;
    }
    case 'W': {
      const std::size_t length = length_word(*file);
      file->seek(0);
      file->read_fully(std::span(buffer).first(std::min(length, buffer.size())));
      // The window's numbers are read straight from the field texts: a name counts as 0.
      const Window window{decimal_value(rt.field_text(2)),
                          decimal_value(rt.field_text(3)),
                          decimal_value(rt.field_text(4)),
                          decimal_value(rt.field_text(5))};
      put_window(buffer, window, rt.state().screen.display_kind, video);
      break;
    }
    default:
      load_from(*file, kPlainHeader, buffer);
      show(buffer, replace, video.memory());
      break;
  }
}

}  // namespace runtime
