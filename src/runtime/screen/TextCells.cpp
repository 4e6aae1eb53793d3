// The two text-cell operations through which the screen statements write every character.
#include "runtime/core/Runtime.h"

namespace runtime {

void Runtime::set_cursor(std::uint8_t row, std::uint8_t column) {
  machine_.video().set_cursor(row, column);
}

void Runtime::write_cell(std::uint8_t character, std::uint8_t attribute, std::uint16_t count) {
  machine_.video().write_cell(character, attribute, count);
}

}  // namespace runtime
