// read_frame: one frame's text from the frame file, found through the index.
#include <algorithm>
#include <array>

#include "runtime/core/Runtime.h"

namespace runtime {
namespace {

constexpr std::int64_t kIndexRecordBytes = 9;
constexpr std::size_t kOffsetBytes = 7;
constexpr std::size_t kMaxTextChars = runtime::TextBuffer::kBytes - 1;

// Reads until `buffer` is full or the file ends; returns the bytes read.
std::size_t read_fully(pc::File& file, std::span<std::uint8_t> buffer) {
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    const std::size_t got = file.read(buffer.subspan(filled));
    if (got == 0) break;
    filled += got;
  }
  return filled;
}

// The frame's offset in the frame file; nothing when the frame is missing. A record that
// lies wholly or partly beyond the end of the index, and an offset the frame file cannot be
// positioned at, count as missing like the marker -1.
std::optional<std::int32_t> frame_offset(pc::File& index, std::int32_t frame) {
  // The record position is the 32-bit product, as the index was addressed.
  const auto position = static_cast<std::int32_t>(static_cast<std::uint32_t>(frame) *
                                                  static_cast<std::uint32_t>(kIndexRecordBytes));
  if (position < 0 || !index.seek(position)) return std::nullopt;
  std::array<std::uint8_t, kOffsetBytes> record{};
  if (read_fully(index, record) < record.size()) return std::nullopt;
  const std::int32_t offset = Runtime::decimal_value(
      std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
  if (offset < 0) return std::nullopt;
  return offset;
}

}  // namespace

void Runtime::read_frame(std::int32_t frame) {
  std::optional<std::int32_t> offset;
  if (frames.open()) offset = frame_offset(*frames.index_file, frame);
  if (!offset || !frames.frame_file->seek(*offset)) {
    diagnostic("\nERROR, FRAME %ld NOT FOUND", static_cast<long>(frame));
    return;
  }
  // A text without its end byte stops at the end of the file or at the buffer's room.
  std::array<std::uint8_t, kMaxTextChars + 1> bytes{};
  const std::size_t got = read_fully(*frames.frame_file, bytes);
  const auto* begin = bytes.data();
  const auto* end_char =
      std::find(begin, begin + got, static_cast<std::uint8_t>(settings.frameEndChar));
  const std::size_t length = std::min(static_cast<std::size_t>(end_char - begin), kMaxTextChars);
  std::copy_n(begin, length, reinterpret_cast<std::uint8_t*>(screen.text_buffer.bytes.data()));
  screen.text_buffer.bytes[length] = '\0';
}

}  // namespace runtime
