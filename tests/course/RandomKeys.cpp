#include "course/RandomKeys.h"

namespace course_test {

void script_random_keys(pc::ScriptedKeys& keys, std::mt19937& random, int count) {
  static constexpr char kTyped[] = "0123456789ABCDEabcdeT  \r\r\r\r\r\r\rXZ?-\b";
  std::uniform_int_distribution<int> pick(0, 99);
  std::uniform_int_distribution<std::size_t> typed(0, sizeof kTyped - 2);
  std::uniform_int_distribution<std::int64_t> minutes(0, 12 * 6000);
  for (int i = 0; i < count; ++i) {
    const int roll = pick(random);
    if (roll < 2) {
      keys.function_key(4);
    } else if (roll < 3) {
      keys.extended(72);  // cursor up: no hot key
    } else if (roll < 4) {
      keys.advance(minutes(random));
    } else {
      keys.code(static_cast<std::uint8_t>(kTyped[typed(random)]));
    }
  }
}

}  // namespace course_test
