#pragma once
#include <filesystem>
#include <optional>

#include "frontends/window/WindowModule.h"

namespace app {

// Where the window module is looked for, in this order: the module folder of an installed
// program, relative to the program's own folder, then the program's own folder (the build
// folder).
std::optional<std::filesystem::path> find_window_module();

// Loads the window module and opens the window with that look. Without the module, SDL2 or a
// display, the opening has no window and a reason that names what is missing.
frontends::WindowOpening open_window(const frontends::WindowLook& look);

}  // namespace app
