#pragma once
#include "runtime/core/Records.h"

namespace app {

// The program's exit codes besides the run time's own (runtime/core/Records.h).
// --display=window, and the window cannot be opened: no display, no window module, no SDL2.
inline constexpr int kExitNoWindow = 6;
// A command line the program cannot follow: a mistyped option, a snapshot folder that cannot
// be made (the same code as a missing settings file, as it always was for options).
inline constexpr int kExitBadOption = runtime::kExitNoSettings;
// --display=terminal, and the terminal cannot be used: an unknown or unset TERM.
inline constexpr int kExitNoTerminal = 7;
inline constexpr int kExitTooManyArgs = 200;

}  // namespace app
