#pragma once
#include <random>

#include "pc/Keyboard.h"

namespace course_test {

// Keys of a long walk through the whole course.
inline constexpr int kKeysPerWalk = 30000;

// Keys weighted towards what the course reacts to: menu digits, answer letters, the space
// bar and ENTER, with some other characters, backspace, F4, cursor keys and clock jumps
// between.
void script_random_keys(pc::ScriptedKeys& keys, std::mt19937& random, int count);

}  // namespace course_test
