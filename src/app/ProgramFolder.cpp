#include "app/ProgramFolder.h"

#include <system_error>

namespace app {

std::optional<std::filesystem::path> program_folder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || program.empty()) return std::nullopt;
  return program.parent_path();
}

}  // namespace app
