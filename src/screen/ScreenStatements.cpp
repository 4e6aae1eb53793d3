// The statement table of the screen subsystem.
#include "engine/Runtime.h"

namespace engine {

std::span<const StatementEntry> screen_statements() { return {}; }

}  // namespace engine
