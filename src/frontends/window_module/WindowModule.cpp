// The window module's entry point: the only symbol it exports.
#include "frontends/window/WindowModule.h"

#include <exception>
#include <string>

#include "frontends/window/WindowFrontEnd.h"

extern "C" __attribute__((visibility("default"))) void bubblesheet_open_window_2(
    frontends::WindowOpening& opening) {
  try {
    auto window = std::make_unique<frontends::WindowFrontEnd>(opening.look);
    if (window->ok()) {
      opening.window = std::move(window);
    } else {
      opening.reason = window->failure();
    }
  } catch (const std::exception& error) {
    // Nothing is thrown across to the program, which has a C++ run time of its own.
    opening.reason = std::string("the window cannot be opened: ") + error.what();
  }
}
