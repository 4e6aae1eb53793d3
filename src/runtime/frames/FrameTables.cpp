// Frame tables and GETFRM: selecting one entry of a table frame, copying frames into variables.
#include <algorithm>

#include "runtime/core/Decimal.h"
#include "runtime/frames/FrameStatements.h"

namespace runtime {
namespace {

constexpr char kSeparator = '@';

// A part naming a variable (first character above '9') stands for the variable's value;
// otherwise it is a decimal number read as 16 bits. Nothing when the variable is not declared
// (the lookup has reported it).
std::optional<std::int32_t> part_value(Runtime& rt, std::string_view part) {
  if (!part.empty() && static_cast<signed char>(part.front()) > '9') {
    const std::int16_t index = rt.find_variable(part);
    if (index < 0) return std::nullopt;
    return rt.state().symbols.entries[static_cast<std::size_t>(index)].value;
  }
  return static_cast<std::int16_t>(decimal_value(part));
}

}  // namespace

int Runtime::read_table_entry(std::string_view reference) {
  if (!reference.empty() && reference.front() == '[') reference.remove_prefix(1);
  const std::size_t close = reference.find(']');
  const std::string_view index_part = reference.substr(0, close);
  const std::string_view frame_part =
      close == std::string_view::npos ? std::string_view{} : reference.substr(close + 1);
  const std::optional<std::int32_t> index = part_value(*this, index_part);
  const std::optional<std::int32_t> frame = part_value(*this, frame_part);
  // With an undeclared name the frame is not read; the entry is taken from the text as it is.
  if (frame) read_frame(*frame);

  char* text = state_.screen.text_buffer.bytes.data();
  const int length = static_cast<int>(std::find(text, text + TextBuffer::kMaxChars, '\0') - text);
  // A negative index never reaches its count and selects the empty entry at the end.
  const std::int32_t target = 2 * static_cast<std::int16_t>(index.value_or(0)) + 1;
  int start = length;
  std::int32_t separators = 0;
  for (int i = 0; i < length && target > 0; ++i) {
    if (text[i] == kSeparator && ++separators == target) {
      start = i + 1;
      break;
    }
  }
  char* end = std::find(text + start, text + length, kSeparator);
  *end = '\0';
  return start;
}

void getfrm(Runtime& rt) {
  const std::int16_t target = rt.find_variable(rt.field_text(0));
  const std::string_view source = rt.field_text(1);
  int start = 0;
  if (!source.empty() && source.front() == '[') {
    start = rt.read_table_entry(source);
  } else if (!source.empty() && source.front() == 'l') {
    // The second store is never opened: each of its frames is missing.
    if (const auto frame = part_value(rt, source.substr(1))) {
      rt.diagnostic("\nERROR, FRAME %ld NOT FOUND", static_cast<long>(*frame));
    }
  } else if (const auto frame = part_value(rt, source)) {
    rt.read_frame(*frame);
  }

  const auto& buffer = rt.state().screen.text_buffer.bytes;
  const auto from = static_cast<std::size_t>(start);
  rt.store_text(target, std::string_view(buffer.data() + from, buffer.size() - from), true);
}

}  // namespace runtime
