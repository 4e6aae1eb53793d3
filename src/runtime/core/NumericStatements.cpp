// SETNUM, INCNUM, DECNUM, NUMSTR, STRNUM and the decimal text of a value.
#include <algorithm>
#include <array>
#include <string>

#include "runtime/core/Decimal.h"
#include "runtime/core/EngineStatements.h"

namespace runtime {

// Null for an index outside the table and for string variables, whose value is a pool position.
// The pointer looks into the entries vector, so a later declaration may invalidate it.
std::int32_t* Runtime::numeric_value(std::int16_t index) {
  if (index < 0 || index >= state_.symbols.symbolCount()) return nullptr;
  SymbolEntry& entry = state_.symbols.entries[static_cast<std::size_t>(index)];
  return entry.kind == 'S' ? nullptr : &entry.value;
}

void to_decimal_text(std::int32_t value, std::span<char> destination) {
  if (destination.empty()) return;
  // Room for ten digits, a sign and the terminator.
  std::array<char, 12> text{};
  std::size_t length = 0;
  // The magnitude as unsigned, so that the most negative value has one too.
  std::uint32_t magnitude =
      value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  // Digits come out lowest first: -120 is built as "021-" and then reversed. The body runs once
  // even for 0, which gives "0".
  do {
    text[length++] = static_cast<char>('0' + magnitude % 10u);
    magnitude /= 10u;
  } while (magnitude != 0);
  if (value < 0) text[length++] = '-';
  std::reverse(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
  // The cut drops the last characters: -120 in a 4-byte destination becomes "-12".
  length = std::min(length, destination.size() - 1);
  std::copy_n(text.begin(), length, destination.begin());
  destination[length] = '\0';
}

// The index must be a valid entry. With a maximum of 10 and a pool of 15 bytes, position 4 is
// allowed (4 + 11 = 15) and 5 is not.
bool string_position_allowed(Runtime& rt, std::int16_t index, std::int32_t position) {
  const SymbolEntry& entry = rt.state().symbols.entries[static_cast<std::size_t>(index)];
  if (position < 0 || position > entry.maximum) return false;
  const auto space = static_cast<std::size_t>(entry.maximum) + 1;
  return static_cast<std::size_t>(position) + space <= rt.state().pool.bytes.size();
}

// A numeric variable's minimum and maximum are not consulted here, unlike in comput.
void assign_number(Runtime& rt, std::int16_t index, std::int32_t value, int field) {
  if (index < 0) return;
  SymbolEntry& entry = rt.state().symbols.entries[static_cast<std::size_t>(index)];
  if (entry.kind == 'S' && !string_position_allowed(rt, index, value)) {
    rt.diagnostic("\n%s ERROR, illegal value, %s =%ld",
                  rt.state().current_mnemonic.c_str(),
                  std::string(rt.field_text(field)).c_str(),
                  static_cast<long>(value));
    return;
  }
  entry.value = value;
}

void setnum(Runtime& rt) {
  // Read once before the loop, so all targets get the same value even when the source is among
  // them.
  const std::int32_t value = rt.field_value(0);
  for (int field = 1; field < StatementBuffer::kFields && rt.field_present(field); ++field) {
    assign_number(rt, rt.find_variable(rt.field_text(field)), value, field);
  }
}

namespace {

// Adds `step` to the variables named from field 0 on, wrapping in 32 bits.
void step_variables(Runtime& rt, std::uint32_t step) {
  for (int field = 0; field < StatementBuffer::kFields && rt.field_present(field); ++field) {
    const std::int16_t index = rt.find_variable(rt.field_text(field));
    if (index < 0) continue;
    // Read afresh for each field, so a variable named twice is stepped twice.
    const std::int32_t value = rt.state().symbols.entries[static_cast<std::size_t>(index)].value;
    assign_number(
        rt, index, static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + step), field);
  }
}

}  // namespace

void incnum(Runtime& rt) { step_variables(rt, 1u); }

// The step is 4294967295, which in 32-bit wrapping arithmetic subtracts 1: 5 becomes 4.
void decnum(Runtime& rt) { step_variables(rt, 0u - 1u); }

void numstr(Runtime& rt) {
  const std::int16_t target = rt.find_variable(rt.field_text(0));
  const std::int16_t source = rt.find_variable(rt.field_text(1));
  if (target < 0 || source < 0) return;
  // The text is cut at the target's declared length.
  std::array<char, 12> text{};
  to_decimal_text(rt.state().symbols.entries[static_cast<std::size_t>(source)].value, text);
  // The view includes the zero bytes after the digits; store_text stops at the first. A numeric
  // target has no space and stays unchanged.
  rt.store_text(target, std::string_view(text.data(), text.size()));
}

void strnum(Runtime& rt) {
  const std::int16_t target = rt.find_variable(rt.field_text(0));
  const std::int16_t source = rt.find_variable(rt.field_text(1));
  if (source < 0) return;
  // A string variable as target is left alone. A numeric source has no text, so it reads as empty
  // and stores 0.
  if (std::int32_t* value = rt.numeric_value(target))
    *value = decimal_value(rt.string_text(source));
}

}  // namespace runtime
