#include "frontends/terminal/TerminalPixels.h"

namespace frontends {

// Built without libsixel: pixels reach a terminal only through the kitty graphics protocol.
bool sixel_available() { return false; }

std::string sixel_picture(const render::Image&) { return {}; }

}  // namespace frontends
