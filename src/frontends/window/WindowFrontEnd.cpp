#include "frontends/window/WindowFrontEnd.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "pc/ScanCodes.h"
#include "pc/Speaker.h"
#include "pc/Video.h"
#include "render/Render.h"
#include "render/ScaledPicture.h"

namespace frontends {
namespace {

// The CGA screen is 4:3; 640 x 200 dots are shown as 640 x 480.
constexpr int kWindowWidth = 960;
// --scale=N opens the window at N times this.
constexpr int kScaleWidth = 640;
constexpr int kScaleHeight = 480;
constexpr int kWindowHeight = 720;

std::optional<int> scan_code_of(SDL_Keycode key) {
  if (key >= SDLK_F1 && key <= SDLK_F10) return pc::scan_code::function_key(1 + (key - SDLK_F1));
  switch (key) {
    case SDLK_F11:
      return pc::scan_code::kF11;
    case SDLK_F12:
      return pc::scan_code::kF12;
    case SDLK_UP:
      return pc::scan_code::kUp;
    case SDLK_DOWN:
      return pc::scan_code::kDown;
    case SDLK_LEFT:
      return pc::scan_code::kLeft;
    case SDLK_RIGHT:
      return pc::scan_code::kRight;
    case SDLK_HOME:
      return pc::scan_code::kHome;
    case SDLK_END:
      return pc::scan_code::kEnd;
    case SDLK_PAGEUP:
      return pc::scan_code::kPageUp;
    case SDLK_PAGEDOWN:
      return pc::scan_code::kPageDown;
    case SDLK_INSERT:
      return pc::scan_code::kInsert;
    case SDLK_DELETE:
      return pc::scan_code::kDelete;
    default:
      return std::nullopt;
  }
}

// SDL's video drivers that show nothing to a person.
bool shows_nothing(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Unless SDL_VIDEODRIVER chooses, SDL tries every driver it has, in its own order, but none
// of those that show nothing.
void keep_to_visible_drivers() {
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (chosen != nullptr && *chosen != '\0') return;
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view driver = SDL_GetVideoDriver(i);
    if (shows_nothing(driver)) continue;
    if (!drivers.empty()) drivers += ',';
    drivers += driver;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

// Why SDL found no display, in the user's terms.
std::string no_display_reason() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') {
      return std::string("no display is available (") + name + "=" + value + " cannot be opened)";
    }
  }
  return "no display is available (DISPLAY is not set)";
}

// Sends standard error to /dev/null for its lifetime: the X, Wayland and sound libraries
// write their own complaints there while SDL tries them, and the program says in one line
// what failed instead.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(2)) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, 2);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, 2);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

void ignore_log(void*, int, SDL_LogPriority, const char*) {}

}  // namespace

WindowFrontEnd::WindowFrontEnd(const WindowLook& look) : look_(look) {
  SDL_LogSetOutputFunction(ignore_log, nullptr);
  const QuietStandardError quiet;
  if (!open_window()) return;
  SDL_StartTextInput();
}

bool WindowFrontEnd::open_window() {
  keep_to_visible_drivers();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    failure_ = no_display_reason();
    return false;
  }
  // The window's surface in plain memory, not a GL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_ = SDL_CreateWindow("bubblesheet",
                             SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED,
                             look_.scale > 0 ? kScaleWidth * look_.scale : kWindowWidth,
                             look_.scale > 0 ? kScaleHeight * look_.scale : kWindowHeight,
                             SDL_WINDOW_RESIZABLE);
  if (window_ != nullptr) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  }
  if (renderer_ == nullptr) {
    failure_ = std::string("the window cannot be opened: ") + SDL_GetError();
    return false;
  }
  return true;
}

// The audio device is opened for a run of tones and closed once they have been played: SDL's
// audio threads wake many times a second even while silent, so they run only while a tone
// sounds. When no device opens, the window stays silent from then on.
bool WindowFrontEnd::open_audio() {
  if (audio_device_ != 0) return true;
  if (!audio_available_) return false;
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    audio_device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audio_device_ != 0) {
      audio_rate_ = have.freq;
      return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  audio_available_ = false;
  return false;
}

void WindowFrontEnd::close_audio() {
  if (audio_device_ == 0) return;
  SDL_CloseAudioDevice(audio_device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audio_device_ = 0;
  audio_drained_at_ = 0;
}

int WindowFrontEnd::settle_audio(int milliseconds) {
  if (audio_device_ == 0) return milliseconds;
  // The device's own buffers still play for a while after SDL's queue has run dry.
  constexpr Uint64 kTailMilliseconds = 200;
  const Uint32 queued_bytes = SDL_GetQueuedAudioSize(audio_device_);
  Uint64 left = 0;
  if (queued_bytes > 0) {
    audio_drained_at_ = 0;
    // Mono 16-bit samples.
    left = queued_bytes / 2 * 1000 / static_cast<Uint32>(audio_rate_) + 1;
  } else {
    const Uint64 now = SDL_GetTicks64();
    if (audio_drained_at_ == 0) audio_drained_at_ = now;
    if (now - audio_drained_at_ >= kTailMilliseconds) {
      close_audio();
      return milliseconds;
    }
    left = kTailMilliseconds - (now - audio_drained_at_);
  }
  const int wait = static_cast<int>(left);
  return milliseconds < 0 ? wait : std::min(milliseconds, wait);
}

WindowFrontEnd::~WindowFrontEnd() {
  close_audio();
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

// The picture is scaled here and copied to the window pixel for pixel, so that it looks the
// same whichever renderer SDL made.
void WindowFrontEnd::redraw() {
  if (renderer_ == nullptr || !shown_) return;
  int area_width = 0;
  int area_height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &area_width, &area_height) != 0) return;
  const render::View view = render::view_in(area_width, area_height);
  if (texture_ == nullptr || view.width != texture_width_ || view.height != texture_height_) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    // 0x00RRGGBB words: the format of the window's own pixels, so copying needs no conversion.
    texture_ = SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, view.width, view.height);
    if (texture_ == nullptr) return;
    texture_width_ = view.width;
    texture_height_ = view.height;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  const auto words = static_cast<std::size_t>(pitch / 4) * static_cast<std::size_t>(view.height);
  render::scale_nearest(render::render_screen(*shown_, look_.colours),
                        view.width,
                        view.height,
                        {static_cast<std::uint32_t*>(pixels), words},
                        static_cast<std::size_t>(pitch / 4));
  SDL_UnlockTexture(texture_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect target{view.x, view.y, view.width, view.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

void WindowFrontEnd::present(const pc::Video& video, bool) {
  shown_ = video;
  redraw();
  pump(0);
}

void WindowFrontEnd::sound(const pc::Tone& tone) {
  if (tone.half_period_loops == 0 || !open_audio()) return;
  // The square wave the busy loops made: half a period off, half a period on.
  const double half_period_samples = static_cast<double>(audio_rate_) *
                                     static_cast<double>(pc::kLoopMicroseconds) *
                                     tone.half_period_loops / 1e6;
  const auto total = static_cast<std::size_t>(2.0 * half_period_samples * tone.cycles);
  std::vector<std::int16_t> samples(total);
  for (std::size_t i = 0; i < total; ++i) {
    const bool on = static_cast<std::size_t>(static_cast<double>(i) / half_period_samples) % 2 == 1;
    samples[i] = on ? 6000 : -6000;
  }
  SDL_QueueAudio(audio_device_, samples.data(), static_cast<Uint32>(samples.size() * 2));
  // The device starts paused, so that the tone is not preceded by silence.
  SDL_PauseAudioDevice(audio_device_, 0);
  audio_drained_at_ = 0;
}

void WindowFrontEnd::handle_event(const void* raw) {
  const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        redraw();
      }
      break;
    case SDL_TEXTINPUT: {
      const auto c = static_cast<unsigned char>(event.text.text[0]);
      if (c >= 32 && c < 127) codes_.push_back(c);
      break;
    }
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      if (const auto scan = scan_code_of(key)) {
        codes_.push_back(0);
        codes_.push_back(static_cast<std::uint8_t>(*scan));
      } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        codes_.push_back(13);
      } else if (key == SDLK_BACKSPACE) {
        codes_.push_back(8);
      } else if (key == SDLK_ESCAPE) {
        codes_.push_back(27);
      } else if (key == SDLK_TAB) {
        codes_.push_back(9);
      }
      break;
    }
    default:
      break;
  }
}

void WindowFrontEnd::pump(int milliseconds) {
  SDL_Event event;
  const int wait_milliseconds = settle_audio(milliseconds);
  if (wait_milliseconds != 0 && codes_.empty() && !closed_) {
    if (SDL_WaitEventTimeout(&event, wait_milliseconds)) handle_event(&event);
  }
  while (SDL_PollEvent(&event)) handle_event(&event);
}

std::optional<std::uint8_t> WindowFrontEnd::read() {
  while (codes_.empty()) {
    if (closed_) {
      // F10 for every input statement that follows, so the course quits.
      codes_.push_back(0);
      codes_.push_back(pc::scan_code::kF10);
      break;
    }
    pump(-1);
  }
  const std::uint8_t code = codes_.front();
  codes_.pop_front();
  return code;
}

bool WindowFrontEnd::waiting() {
  pump(0);
  return !codes_.empty();
}

// A closed window answers at once: read() then gives the QUIT key.
bool WindowFrontEnd::wait_for_key(std::int64_t hundredths) {
  pump(static_cast<int>(std::clamp<std::int64_t>(hundredths, 0, INT_MAX / 10) * 10));
  return !codes_.empty() || closed_;
}

std::string WindowFrontEnd::renderer_name() const {
  SDL_RendererInfo info{};
  if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) return {};
  return info.name;
}

bool WindowFrontEnd::read_pixels(int& width, int& height, std::vector<std::uint8_t>& rgb) {
  if (renderer_ == nullptr) return false;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
  rgb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0);
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), width * 3) ==
         0;
}

}  // namespace frontends
