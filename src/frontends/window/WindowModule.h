#pragma once
// The interface between the program and the window module, which is opened with dlopen only
// when a window is asked for, so that runs without a window load no SDL, X11 or audio library.
// Both sides are built together from this header.
#include <memory>
#include <string>

#include "pc/FrontEnd.h"
#include "pc/Keyboard.h"
#include "render/ColourSets.h"

namespace frontends {

// A front end that is also the keyboard.
class KeyboardFrontEnd : public pc::FrontEnd, public pc::KeySource {};

// How the window is to look: its colours, and its first size as a whole multiple of 640 x 480
// (0: the usual size, 960 x 720).
struct WindowLook {
  render::Colours colours = render::colour_sets().front().colours;
  int scale = 0;
};

// What opening the window gave: the window, or why there is none.
struct WindowOpening {
  // Given by the program: how the window is to look.
  WindowLook look;
  std::unique_ptr<KeyboardFrontEnd> window;
  // Why there is no window: one line, without a line feed.
  std::string reason;
};

// The module's one entry point, `extern "C" void bubblesheet_open_window_2(WindowOpening&)`,
// looked up by this name. The number changes with this header, so that a module left over
// from another build is refused rather than misused.
inline constexpr const char* kOpenWindowSymbol = "bubblesheet_open_window_2";
using OpenWindow = void (*)(WindowOpening& opening);

// The module's file name.
inline constexpr const char* kWindowModuleName = "bubblesheet-window.so";

}  // namespace frontends
