// The window module's entry point: the only symbol it exports.
#include "frontends/window/WindowModule.h"

#include <new>

#include "frontends/window/WindowFrontEnd.h"

extern "C" __attribute__((visibility("default"))) void bubblesheet_open_window_1(
    frontends::WindowOpening& opening) {
  try {
    auto window = std::make_unique<frontends::WindowFrontEnd>();
    if (window->ok()) {
      opening.window = std::move(window);
    } else {
      opening.reason = window->failure();
    }
  } catch (const std::bad_alloc&) {
    opening.reason = "the window cannot be opened: out of memory";
  }
}
