#pragma once
// The input format of the statement fuzz targets: one statement a line, the line's first byte
// (counted from '0', so that a readable seed line starts with a digit) choosing the statement
// and the rest its text.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

// Calls `run(choice, text)` for every non-empty line of the input.
template <typename Run>
void for_each_statement_line(const std::uint8_t* data, std::size_t size, Run run) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  while (!input.empty()) {
    const std::size_t end = input.find('\n');
    const std::string_view line = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
    if (line.empty()) continue;
    run(static_cast<unsigned char>(line.front() - '0'), line.substr(1));
  }
}

}  // namespace fuzz
