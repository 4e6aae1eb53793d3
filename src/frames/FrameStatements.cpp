// The statement table of the frames subsystem.
#include "engine/Runtime.h"

namespace engine {

std::span<const StatementEntry> frame_statements() { return {}; }

}  // namespace engine
