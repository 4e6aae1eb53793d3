#include "runtime/core/CommandLine.h"

#include <string_view>

namespace runtime {

std::string course_name_from_args(int argc, const char* const argv[]) {
  // An argument may itself hold blanks (quoted by the host shell); DOS split at them too.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i] == nullptr ? std::string_view{} : argv[i];
    const std::size_t start = argument.find_first_not_of(" \t");
    if (start == std::string_view::npos) continue;
    const std::size_t end = argument.find_first_of(" \t", start);
    return std::string(argument.substr(start, end == std::string_view::npos ? end : end - start));
  }
  return {};
}

}  // namespace runtime
