// SETSTR, SUBSTR and PUTSTR. Every read and write stays inside the variables' own spaces.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "runtime/core/EngineStatements.h"

namespace runtime {
namespace {

// Room for the longest text a part or a string variable can hold here.
constexpr std::size_t kWorkBytes = 256;

}  // namespace

void setstr(Runtime& rt) {
  const std::span<std::uint8_t> target = rt.string_space(rt.find_variable(rt.field_text(0)));
  if (target.empty()) return;
  // The space is the declared length and the terminator.
  const std::size_t limit = target.size() - 1;
  std::size_t position = 0;
  for (int field = 1; field < StatementBuffer::kFields && rt.field_present(field); ++field) {
    std::array<char, kWorkBytes> part{};
    rt.string_argument(field, part);
    const std::size_t length = std::strlen(part.data());
    if (position + length > limit) {
      rt.diagnostic("\nSETSTR ERROR, Exceeds maximum length, %s",
                    std::string(rt.field_text(0)).c_str());
      break;
    }
    std::copy_n(part.begin(), length, target.begin() + static_cast<std::ptrdiff_t>(position));
    position += length;
  }
  target[position] = 0;
}

void substr(Runtime& rt) {
  const std::span<std::uint8_t> target = rt.string_space(rt.find_variable(rt.field_text(0)));
  const std::span<std::uint8_t> source = rt.string_space(rt.find_variable(rt.field_text(1)));
  const auto start = static_cast<std::int16_t>(rt.field_value(2));
  const auto end = static_cast<std::int16_t>(rt.field_value(3));
  if (target.empty() || source.empty()) return;
  if (end < start) {
    rt.diagnostic("\nSUBSTR ERROR, End position < Start position, %s",
                  std::string(rt.field_text(0)).c_str());
    return;
  }
  const std::int32_t length = end - start + 1;
  if (length > static_cast<std::int32_t>(target.size()) - 1) {
    rt.diagnostic("\nSUBSTR ERROR, Exceeds maximum length, %s",
                  std::string(rt.field_text(0)).c_str());
    return;
  }
  // Staged apart, since source and target may be the same variable. Positions outside the
  // source's space read as zero bytes, which end the copy.
  const auto count = static_cast<std::size_t>(length);
  std::vector<std::uint8_t> copied(count, 0);
  for (std::size_t k = 0; k < count; ++k) {
    const std::int64_t position =
        static_cast<std::int64_t>(start) - 1 + static_cast<std::int64_t>(k);
    if (position < 0 || position >= static_cast<std::int64_t>(source.size())) break;
    const std::uint8_t byte = source[static_cast<std::size_t>(position)];
    if (byte == 0) break;
    copied[k] = byte;
  }
  std::copy_n(copied.begin(), count, target.begin());
  target[count] = 0;
}

void putstr(Runtime& rt) {
  const std::span<std::uint8_t> target = rt.string_space(rt.find_variable(rt.field_text(0)));
  std::array<char, kWorkBytes> text{};
  rt.string_argument(1, text);
  const std::int32_t position = static_cast<std::int16_t>(rt.field_value(2));
  if (target.empty()) return;
  // Writes reach positions 1 to the declared length; the rest of the text is cut.
  const std::int64_t limit = static_cast<std::int64_t>(target.size()) - 1;
  const std::size_t length = std::strlen(text.data());
  for (std::size_t k = 0; k < length; ++k) {
    const std::int64_t at = static_cast<std::int64_t>(position) - 1 + static_cast<std::int64_t>(k);
    if (at >= 0 && at < limit)
      target[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(text[k]);
  }
}

}  // namespace runtime
