#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "frontends/window/WindowModule.h"
#include "pc/Video.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace frontends {

// The program in a window, through SDL2: the 640 x 200 screen shown at 4:3 and scaled to the
// window with sharp pixels, the keyboard as DOS key codes, and the speaker's tones as square
// waves (silent when no audio device opens). Closing the window ends the program as the QUIT
// key does: from then on the keyboard gives F10 over and over.
//
// The picture is drawn on SDL's software path, which needs no GPU stack; an accelerated
// renderer is taken only when the software one cannot be made. SDL's offscreen and dummy
// video drivers show nothing to a person, so they are taken only when SDL_VIDEODRIVER names
// them (as the tests do); without a display the window fails instead. What SDL and the sound
// libraries write to standard error while they start is kept off the screen.
class WindowFrontEnd final : public KeyboardFrontEnd {
 public:
  explicit WindowFrontEnd(const WindowLook& look = {});
  ~WindowFrontEnd() override;
  WindowFrontEnd(const WindowFrontEnd&) = delete;
  WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

  // False when SDL could not open a window; failure() then says why, in one line.
  bool ok() const { return renderer_ != nullptr; }
  const std::string& failure() const { return failure_; }

  void present(const pc::Video& video, bool waiting_for_key) override;
  // A frame before a key that is already here is not drawn: a paste is drawn once read.
  bool shows(bool waiting_for_key) override { return !waiting_for_key || !waiting(); }
  void sound(const pc::Tone& tone) override;
  std::optional<std::uint8_t> read() override;
  bool waiting() override;
  bool wait_for_key(std::int64_t hundredths) override;

  // The window's current picture as RGB bytes, the renderer's name, and whether the audio
  // device is open (for tests).
  bool read_pixels(int& width, int& height, std::vector<std::uint8_t>& rgb);
  std::string renderer_name() const;
  bool audio_open() const { return audio_device_ != 0; }

 private:
  void handle_event(const void* event);
  // Handles the events that are there; first waits up to `milliseconds` (-1: for ever) for
  // one when no code is queued and the window is open.
  void pump(int milliseconds);
  void redraw();
  bool open_window();
  bool open_audio();
  void close_audio();
  // Closes the audio device once its queue has run dry and its last samples have played;
  // gives how long a wait may block so that it ends by then (`milliseconds` when nothing is
  // playing; -1 is for ever).
  int settle_audio(int milliseconds);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int texture_width_ = 0;
  int texture_height_ = 0;
  std::uint32_t audio_device_ = 0;
  int audio_rate_ = 0;
  bool audio_available_ = true;
  // When the queue was first seen empty (SDL's milliseconds; 0 while it is not).
  std::uint64_t audio_drained_at_ = 0;
  // The frame presented last: what an exposed or resized window draws again (the screen as
  // it is now may show what nobody is to see yet).
  std::optional<pc::Video> shown_;
  std::deque<std::uint8_t> codes_;
  bool closed_ = false;
  std::string failure_;
  WindowLook look_;
};

}  // namespace frontends
