// The statement table of the graphics subsystem.
#include "engine/Runtime.h"

namespace engine {

std::span<const StatementEntry> graphics_statements() { return {}; }

}  // namespace engine
