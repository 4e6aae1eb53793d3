#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "frontends/window/WindowFrontEnd.h"
#include "pc/Speaker.h"
#include "pc/Video.h"
#include "render/ColourSets.h"
#include "render/Render.h"
#include "support/TempFolder.h"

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

// A picture whose neighbouring dots differ, so that a wrong edge shows.
pc::Video striped_screen() {
  pc::Video video;
  video.set_mode(4);
  video.select_palette(0);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) video.write_dot(y, x, static_cast<std::uint8_t>((x + y) % 4));
  }
  video.set_cursor(3, 2);
  video.write_cell('A', 3, 1);
  return video;
}

struct OffscreenWindow {
  OffscreenWindow(const char* audio_driver = "dummy") {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", audio_driver, 1);
  }
  ~OffscreenWindow() {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
  }
};

// The window shows exactly the picture the headless renderer makes, on SDL's software
// renderer, scaled to 4:3 with every window pixel taken from the picture's pixel below it, in
// the colours of the chosen set and at the size --scale asks for.
TEST(WindowFrontEnd, ShowsTheRenderedScreenScaledPixelForPixel) {
  struct Case {
    const char* colours;
    int scale;
    int width;  // of the window, 0: not asked for
  };
  for (const Case& c :
       {Case{"standard", 0, 0}, Case{"high-contrast", 1, 640}, Case{"dark-on-light", 2, 1280}}) {
    const OffscreenWindow offscreen;
    [[maybe_unused]] const DriverAllocationsIgnored ignored;
    const render::ColourSet& set = *render::find_colour_set(c.colours);
    frontends::WindowFrontEnd window({set.colours, c.scale});
    ASSERT_TRUE(window.ok()) << window.failure();
    EXPECT_EQ(window.renderer_name(), "software");
    const pc::Video video = striped_screen();
    window.present(video, true);
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    ASSERT_TRUE(window.read_pixels(width, height, pixels));
    ASSERT_EQ(width * 3, height * 4);
    if (c.width > 0) {
      EXPECT_EQ(width, c.width) << c.colours;
    }
    const render::Image image = render::render_screen(video, set.colours);
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const render::Rgb expected = image.at(x * image.width / width, y * image.height / height);
        const std::size_t w = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)) *
                              3;
        if (pixels[w] != expected.red || pixels[w + 1] != expected.green ||
            pixels[w + 2] != expected.blue) {
          ++wrong;
        }
      }
    }
    EXPECT_EQ(wrong, 0) << c.colours;
  }
}

// Without an audio device the window opens all the same, stays silent, and what the sound
// library says about the missing device never reaches the screen.
TEST(WindowFrontEnd, StaysSilentAndQuietWithoutSound) {
  for (const char* driver : {"alsa", "nonesuch"}) {
    const OffscreenWindow offscreen(driver);
    [[maybe_unused]] const DriverAllocationsIgnored ignored;
    testing::internal::CaptureStderr();
    {
      frontends::WindowFrontEnd window;
      EXPECT_TRUE(window.ok()) << driver << ": " << window.failure();
      window.sound(pc::Tone{50, 1000});
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << driver;
  }
}

// A tone is played as the square wave of its loops, on a device opened for it and closed once
// it has been played (SDL's disk driver writes the samples to a file, at once).
TEST(WindowFrontEnd, PlaysATone) {
  const test_support::TempFolder folder;
  const std::filesystem::path samples = folder.path() / "tone.raw";
  const OffscreenWindow offscreen("disk");
  setenv("SDL_DISKAUDIOFILE", samples.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  {
    [[maybe_unused]] const DriverAllocationsIgnored ignored;
    frontends::WindowFrontEnd window;
    ASSERT_TRUE(window.ok()) << window.failure();
    EXPECT_FALSE(window.audio_open());
    // 50 loops a half period at 4 microseconds a loop: 200 us, 8.82 samples at 44100 Hz.
    window.sound(pc::Tone{50, 20});
    EXPECT_TRUE(window.audio_open());
    for (int i = 0; i < 1000 && window.audio_open(); ++i) window.wait_for_key(1);
    EXPECT_FALSE(window.audio_open());
  }
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_DISKAUDIODELAY");
  // The disk driver writes silence for as long as the device is still paused, so the tone
  // starts after however many zero samples a busy machine let it write first.
  std::ifstream in(samples, std::ios::binary);
  std::vector<std::int16_t> written;
  for (std::int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), 2);) {
    if (!written.empty() || sample != 0) written.push_back(sample);
  }
  ASSERT_GE(written.size(), 352u) << "the tone's samples were not written";
  // Off for the first half period, on for the second, and so on for 20 periods: 352 samples.
  for (std::size_t i = 0; i < 352; ++i) {
    const bool on = static_cast<std::size_t>(static_cast<double>(i) / 8.82) % 2 == 1;
    ASSERT_EQ(written[i], on ? 6000 : -6000) << i;
  }
}

// The offscreen and dummy drivers show nothing to a person: they are taken only when asked
// for, so without a display the window fails and says so.
TEST(WindowFrontEnd, RefusesToOpenWithoutADisplay) {
  const char* display = std::getenv("DISPLAY");
  const std::string saved = display == nullptr ? "" : display;
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  {
    [[maybe_unused]] const DriverAllocationsIgnored ignored;
    frontends::WindowFrontEnd window;
    EXPECT_FALSE(window.ok());
    EXPECT_EQ(window.failure(), "no display is available (DISPLAY is not set)");
  }
  if (display != nullptr) setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
