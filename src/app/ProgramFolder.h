#pragma once
#include <filesystem>
#include <optional>

namespace app {

// The folder that holds the running program's own file (symbolic links resolved), from which
// the files installed with it are found; nothing when the system does not say.
std::optional<std::filesystem::path> program_folder();

}  // namespace app
