// The current statement, its fields, variable lookup and the diagnostics channel.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "runtime/core/Decimal.h"
#include "runtime/core/Runtime.h"

namespace runtime {
namespace {

// The longest reference that find_variable looks at.
constexpr std::size_t kReferenceChars = 29;

bool names_literal(char first) { return static_cast<signed char>(first) <= '9'; }

// Start and length of a string variable's space, clipped to the pool; empty when the index
// is not a string variable.
std::pair<std::size_t, std::size_t> space_of(const SymbolTable& symbols, const StringPool& pool,
                                             std::int16_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= symbols.entries.size()) return {0, 0};
  const SymbolEntry& entry = symbols.entries[static_cast<std::size_t>(index)];
  if (entry.kind != 'S' || entry.value < 0) return {0, 0};
  const auto start = static_cast<std::size_t>(entry.value);
  if (start >= pool.bytes.size()) return {0, 0};
  const std::size_t length =
      std::min(static_cast<std::size_t>(std::max(entry.maximum, 0)) + 1, pool.bytes.size() - start);
  return {start, length};
}

}  // namespace

std::int32_t decimal_value(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // Unsigned arithmetic wraps like the 32-bit registers did, without undefined behaviour.
  std::uint32_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
  }
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

void Runtime::set_statement(std::string_view text) {
  auto& buffer = state_.statement.statementText;
  const std::size_t length =
      std::min({text.size(),
                static_cast<std::size_t>(StatementBuffer::kTextBytes - 1),
                text.find('\0') == std::string_view::npos ? text.size() : text.find('\0')});
  std::copy_n(text.data(), length, buffer.data());
  buffer[length] = '\0';
  state_.statement.fieldStart.fill(-1);
  if (length == 0) return;
  state_.statement.fieldStart[0] = 0;
  bool inside_quotes = false;
  int next_field = 1;
  for (std::size_t i = 0; i < length; ++i) {
    if (buffer[i] == '"') {
      inside_quotes = !inside_quotes;
    } else if (buffer[i] == ',' && !inside_quotes) {
      buffer[i] = '\0';
      // Fields beyond the thirtieth are split off but not recorded: nothing reaches them.
      if (next_field < StatementBuffer::kFields) {
        state_.statement.fieldStart[static_cast<std::size_t>(next_field)] =
            static_cast<std::int16_t>(i + 1);
      }
      ++next_field;
    }
  }
}

bool Runtime::field_present(int field) const {
  return field >= 0 && field < StatementBuffer::kFields &&
         state_.statement.fieldStart[static_cast<std::size_t>(field)] != -1;
}

std::string_view Runtime::field_text(int field) const {
  if (!field_present(field)) return {};
  const char* start = state_.statement.statementText.data() +
                      state_.statement.fieldStart[static_cast<std::size_t>(field)];
  const char* end = state_.statement.statementText.data() + StatementBuffer::kTextBytes;
  return std::string_view(start, static_cast<std::size_t>(std::find(start, end, '\0') - start));
}

char Runtime::field_letter(int field) const {
  const std::string_view text = field_text(field);
  return text.empty() ? '\0' : text.front();
}

std::int32_t Runtime::field_value(int field) {
  if (!field_present(field)) return 0;
  const std::string_view text = field_text(field);
  if (text.empty() || names_literal(text.front())) return decimal_value(text);
  const std::int16_t index = find_variable(text);
  // A variable that is not declared has no value; it reads as 0.
  return index < 0 ? 0 : state_.symbols.entries[static_cast<std::size_t>(index)].value;
}

std::int16_t Runtime::find_variable(std::string_view reference) {
  const std::string work(reference.substr(0, std::min(reference.size(), kReferenceChars)));
  std::string_view name = work;
  std::int32_t subscript = 0;
  if (const auto open = work.find('['); open != std::string::npos) {
    name = std::string_view(work).substr(0, open);
    std::string_view inner = std::string_view(work).substr(open + 1);
    if (inner.empty() || names_literal(inner.front())) {
      subscript = static_cast<std::int16_t>(decimal_value(inner));
    } else {
      inner = inner.substr(0, inner.find(']'));
      const std::int16_t inner_index = find_variable(inner);
      if (inner_index < 0) return -1;
      subscript = static_cast<std::int16_t>(
          state_.symbols.entries[static_cast<std::size_t>(inner_index)].value);
    }
  }
  const std::size_t count = state_.symbols.entries.size();
  for (std::size_t i = 0; i < count;) {
    const SymbolEntry& entry = state_.symbols.entries[i];
    if (name == std::string_view(entry.name.data())) {
      // A subscript is not checked against the array, but it never leaves the table.
      const std::int64_t found = static_cast<std::int64_t>(i) + subscript;
      if (found >= 0 && found < static_cast<std::int64_t>(count)) {
        return static_cast<std::int16_t>(found);
      }
      break;
    }
    i += static_cast<std::size_t>(std::max<std::int16_t>(entry.count, 1));
  }
  const std::string bare(name);
  diagnostic("%s ERROR, %s VARIABLE NOT FOUND\n", state_.current_mnemonic.c_str(), bare.c_str());
  return -1;
}

std::span<std::uint8_t> Runtime::string_space(std::int16_t index) {
  const auto [start, length] = space_of(state_.symbols, state_.pool, index);
  return std::span<std::uint8_t>(state_.pool.bytes.data() + start, length);
}

std::string_view Runtime::string_text(std::int16_t index) const {
  const auto [start, length] = space_of(state_.symbols, state_.pool, index);
  const auto* begin = reinterpret_cast<const char*>(state_.pool.bytes.data() + start);
  const auto* end = begin + length;
  return std::string_view(begin, static_cast<std::size_t>(std::find(begin, end, '\0') - begin));
}

void Runtime::string_argument(int field, std::span<char> destination) {
  if (destination.empty()) return;
  std::string_view text;
  const std::string_view raw = field_text(field);
  if (!raw.empty() && raw.front() == '"') {
    // The closing quote is dropped whatever it is.
    text = raw.size() >= 2 ? raw.substr(1, raw.size() - 2) : std::string_view{};
  } else {
    text = string_text(find_variable(raw));
  }
  const std::size_t length = std::min(text.size(), destination.size() - 1);
  std::copy_n(text.data(), length, destination.data());
  destination[length] = '\0';
}

void Runtime::store_text(std::int16_t index, std::string_view text, bool drop_line_ends) {
  const std::span<std::uint8_t> space = string_space(index);
  if (space.empty()) return;
  // The space holds the declared length and the terminator.
  const std::size_t room = space.size() - 1;
  std::size_t copied = 0;
  for (const char c : text) {
    if (c == '\0' || copied == room) break;
    if (drop_line_ends && (c == '\r' || c == '\n')) continue;
    space[copied++] = static_cast<std::uint8_t>(c);
  }
  space[copied] = 0;
}

void Runtime::diagnostic(const char* format, ...) {
  std::array<char, 1024> line{};
  va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(line.data(), line.size(), format, args);
  va_end(args);
  if (length <= 0) return;
  machine_.console().write(
      std::string_view(line.data(), std::min(static_cast<std::size_t>(length), line.size() - 1)));
}

}  // namespace runtime
