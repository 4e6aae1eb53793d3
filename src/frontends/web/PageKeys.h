#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace frontends {

// The DOS key codes of a key the page names as the browser's KeyboardEvent.key does ("Enter",
// "F4", "a"): one code for a character, 0 and a scan code for an extended key, nothing for a
// key the PC had no code for (Shift, Control, a character outside ASCII).
std::vector<std::uint8_t> dos_codes_of_page_key(std::string_view key);

}  // namespace frontends
