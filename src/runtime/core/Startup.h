#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/core/Records.h"

namespace runtime {

class Runtime;

// Decodes a settings record (51 bytes; missing bytes read as blanks).
CourseSettings decode_settings(std::span<const std::uint8_t> record, std::string_view courseName);
// The start-up bindings: QUIT on F10, NXTSEC on F4, and the two scan codes of the settings.
void bind_course_hot_keys(Runtime& rt);

}  // namespace runtime
