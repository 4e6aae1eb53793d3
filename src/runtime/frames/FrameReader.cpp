// read_frame: one frame's text from the frame file, found through the index.
#include <algorithm>
#include <array>

#include "runtime/core/Decimal.h"
#include "runtime/frames/FrameStatements.h"

namespace runtime {
namespace {

constexpr std::int64_t kIndexRecordBytes = 9;
constexpr std::size_t kOffsetBytes = 7;

// The frame's offset in the frame file; nothing when the frame is missing. A record that
// lies wholly or partly beyond the end of the index, and an offset the frame file cannot be
// positioned at, count as missing like the marker -1.
std::optional<std::int32_t> frame_offset(pc::File& index, std::int32_t frame) {
  // The record position is the 32-bit product, as the index was addressed.
  const auto position = static_cast<std::int32_t>(static_cast<std::uint32_t>(frame) *
                                                  static_cast<std::uint32_t>(kIndexRecordBytes));
  if (position < 0 || !index.seek(position)) return std::nullopt;
  std::array<std::uint8_t, kOffsetBytes> record{};
  if (index.read_fully(record) < record.size()) return std::nullopt;
  const std::int32_t offset =
      decimal_value(std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
  if (offset < 0) return std::nullopt;
  return offset;
}

}  // namespace

void Runtime::read_frame(std::int32_t frame) {
  std::optional<std::int32_t> offset;
  if (state_.frames.open()) offset = frame_offset(*state_.frames.index_file, frame);
  // A frame that starts at or past the end of the frame file (a file shorter than its index)
  // is as missing as one without a record.
  std::array<std::uint8_t, TextBuffer::kMaxChars + 1> bytes{};
  std::size_t got = 0;
  if (offset && state_.frames.frame_file->seek(*offset))
    got = state_.frames.frame_file->read_fully(bytes);
  if (got == 0) {
    diagnostic("\nERROR, FRAME %ld NOT FOUND", static_cast<long>(frame));
    return;
  }
  // A text without its end byte stops at the end of the file or at the buffer's room.
  const auto* begin = bytes.data();
  const auto* end_char =
      std::find(begin, begin + got, static_cast<std::uint8_t>(state_.settings.frameEndChar));
  const std::size_t length =
      std::min(static_cast<std::size_t>(end_char - begin), TextBuffer::kMaxChars);
  std::copy_n(
      begin, length, reinterpret_cast<std::uint8_t*>(state_.screen.text_buffer.bytes.data()));
  state_.screen.text_buffer.bytes[length] = '\0';
}

}  // namespace runtime
