#include "app/ProgramVersion.h"

#include "BuildFacts.h"

namespace app {

std::string program_version() { return std::string("bubblesheet ") + build_facts::kVersion; }

}  // namespace app
