/*
 * Translates a browser key name into the codes a DOS program reads. A single printable ASCII
 * character is its own code; other names are looked up in a fixed table, and a name found in
 * neither place gives an empty list, which callers can append without a special case.
 */
#include "frontends/web/PageKeys.h"

#include <array>
#include <utility>

#include "pc/ScanCodes.h"

namespace frontends {
namespace {

// One row of the table. For an extended key, first is the 0 that announces the scan code after it.
struct NamedKey {
  std::string_view name;
  std::uint8_t first;
  std::uint8_t scan_code;  // 0 for a key of one code
};

constexpr std::array<NamedKey, 23> kNamedKeys{{
    {"Enter", 13, 0},
    {"Backspace", 8, 0},
    {"Tab", 9, 0},
    {"Escape", 27, 0},
    {"F1", 0, pc::scan_code::function_key(1)},
    {"F2", 0, pc::scan_code::function_key(2)},
    {"F3", 0, pc::scan_code::function_key(3)},
    {"F4", 0, pc::scan_code::kF4},
    {"F5", 0, pc::scan_code::function_key(5)},
    {"F6", 0, pc::scan_code::function_key(6)},
    {"F7", 0, pc::scan_code::function_key(7)},
    {"F8", 0, pc::scan_code::function_key(8)},
    {"F9", 0, pc::scan_code::function_key(9)},
    {"F10", 0, pc::scan_code::kF10},
    {"ArrowUp", 0, pc::scan_code::kUp},
    {"ArrowDown", 0, pc::scan_code::kDown},
    {"ArrowLeft", 0, pc::scan_code::kLeft},
    {"ArrowRight", 0, pc::scan_code::kRight},
    {"Home", 0, pc::scan_code::kHome},
    {"End", 0, pc::scan_code::kEnd},
    {"PageUp", 0, pc::scan_code::kPageUp},
    {"PageDown", 0, pc::scan_code::kPageDown},
    {"Delete", 0, pc::scan_code::kDelete},
}};

}  // namespace

std::vector<std::uint8_t> dos_codes_of_page_key(std::string_view key) {
  // The casts keep bytes above 127 from turning negative where char is signed. "F4" has two
  // characters and so goes on to the table.
  if (key.size() == 1 && static_cast<unsigned char>(key.front()) >= 32 &&
      static_cast<unsigned char>(key.front()) < 127) {
    return {static_cast<std::uint8_t>(key.front())};
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.name != key) continue;
    // "Enter" gives the single code 13, while "F4" gives 0 and then its scan code.
    if (named.scan_code == 0) return {named.first};
    return {named.first, named.scan_code};
  }
  return {};
}

}  // namespace frontends
