/*
 * Kills the process at a chosen flush, counting only those after an append.
 */
#include "host/journal/CrashingOutput.h"

#include <csignal>

namespace host {

void CrashingOutput::flush() {
  if (held_ && ++flushes_ == crash_at_) std::raise(SIGKILL);
  held_ = false;
  inner_->flush();
}

}  // namespace host
