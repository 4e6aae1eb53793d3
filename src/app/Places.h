#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "host/folders/UserFolders.h"

namespace app {

// The help's paragraph on where things are: the bundled course, the printouts and the course's
// output file, with the paths of this program and user.
std::string describe_places(const std::optional<std::filesystem::path>& program_folder,
                            const host::UserFolders& folders);

}  // namespace app
