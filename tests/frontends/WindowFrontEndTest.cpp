#include <gtest/gtest.h>

#include <cstdlib>

#include "frontends/window/WindowFrontEnd.h"
#include "pc/Video.h"
#include "render/Render.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define BUBBLESHEET_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define BUBBLESHEET_LEAK_CHECKS 1
#endif
#endif

namespace {

// The video and audio drivers that SDL loads keep allocations of their own to the end of
// the process; they are not ours to free, so the leak checker is told to ignore them.
struct DriverAllocationsIgnored {
#ifdef BUBBLESHEET_LEAK_CHECKS
  DriverAllocationsIgnored() { __lsan_disable(); }
  ~DriverAllocationsIgnored() { __lsan_enable(); }
#endif
};

// The window shows exactly the picture the headless renderer makes, scaled to 4:3.
TEST(WindowFrontEnd, ShowsTheRenderedScreenScaled) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  [[maybe_unused]] const DriverAllocationsIgnored ignored;
  frontends::WindowFrontEnd window;
  ASSERT_TRUE(window.ok());
  pc::Video video;
  video.set_mode(4);
  video.select_palette(0);
  for (int x = 0; x < 320; ++x) video.write_dot(100, x, static_cast<std::uint8_t>(1 + x % 3));
  video.set_cursor(3, 2);
  video.write_cell('A', 3, 1);
  window.present(video, true);
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
  ASSERT_TRUE(window.read_pixels(width, height, pixels));
  ASSERT_EQ(width * 3, height * 4);
  const render::Image image = render::render_screen(video);
  int compared = 0;
  for (int y = 0; y < image.height; y += 3) {
    for (int x = 0; x < image.width; x += 5) {
      const int wx = static_cast<int>((x + 0.5) * width / image.width);
      const int wy = static_cast<int>((y + 0.5) * height / image.height);
      const std::size_t w = (static_cast<std::size_t>(wy) * width + wx) * 3;
      const render::Rgb expected = image.at(x, y);
      ASSERT_EQ(pixels[w], expected.red) << x << "," << y;
      ASSERT_EQ(pixels[w + 1], expected.green) << x << "," << y;
      ASSERT_EQ(pixels[w + 2], expected.blue) << x << "," << y;
      ++compared;
    }
  }
  EXPECT_GT(compared, 1000);
}

}  // namespace
