#pragma once
#include <string>

namespace app {

// "bubblesheet VERSION": what --version prints, and what a journal names as its writer.
std::string program_version();

}  // namespace app
