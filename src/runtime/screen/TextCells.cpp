// The two text-cell operations through which the screen statements write every character.
#include "runtime/screen/ScreenStatements.h"

namespace runtime {

void set_cursor(Runtime& rt, std::uint8_t row, std::uint8_t column) {
  rt.machine().video().set_cursor(row, column);
}

void write_cell(Runtime& rt, std::uint8_t character, std::uint8_t attribute, std::uint16_t count) {
  rt.machine().video().write_cell(character, attribute, count);
}

}  // namespace runtime
