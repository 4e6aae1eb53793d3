// WAITKY: one key with a fixed meaning, by mode.
#include "pc/ScanCodes.h"
#include "runtime/screen/InputSupport.h"

namespace runtime {
namespace {

constexpr std::uint8_t kEscape = 27;
constexpr std::uint8_t kLetterD = 'D';
// Without hot keys, F10 (0 and its scan code) reads as the letter D.
static_assert(pc::scan_code::kF10 == kLetterD);

std::int32_t signed_code(std::uint8_t code) { return static_cast<std::int8_t>(code); }

}  // namespace

std::int16_t waitky(Runtime& rt) {
  runtime::open_input(rt);
  const char mode = rt.state().statement.statementText[0];
  const std::int16_t target = rt.find_variable(rt.field_text(1));
  const bool hot_keys = runtime::field_says_yes(rt, 2);
  const std::int16_t first_codes = rt.field_present(3) ? rt.find_variable(rt.field_text(3)) : -1;
  const auto store = [&rt, target](std::int32_t result) {
    if (std::int32_t* value = rt.numeric_value(target)) *value = result;
  };

  for (;;) {
    std::uint8_t code = read_key(rt);
    if (std::int32_t* value = rt.numeric_value(first_codes)) *value = signed_code(code);
    if (hot_keys) {
      const std::int16_t result = hot_key(rt, code);
      if (result < 0) {
        hide_cursor(rt);
        return result;
      }
      code = static_cast<std::uint8_t>(result);
    } else if (code == 0) {
      code = read_key(rt);
    }
    switch (mode) {
      case '0':
        if (code == rt.state().settings.continueKey) return (store(0), 0);
        break;
      case '3':
        if (code == rt.state().settings.continueKey) return (store(1), 0);
        if (code == ' ') return (store(0), 0);
        break;
      case '4':
        if (code == rt.state().settings.continueKey) return (store(0), 0);
        if (code == rt.state().settings.alternateKey) return (store(1), 0);
        break;
      case '5':
        if (code == kEscape) return (store(1), 0);
        if (code == kLetterD) return (store(0), 0);
        break;
      case '6':
        return (store(signed_code(code)), 0);
      default:
        // '1', '2' and any other mode accept every key and leave the variable as it was.
        return 0;
    }
    rt.beep();
  }
}

}  // namespace runtime
