#include "frontends/window/WindowFrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "pc/Speaker.h"
#include "pc/Video.h"
#include "render/Render.h"

namespace frontends {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 200;
// The CGA screen is 4:3; 640 x 200 dots are shown as 640 x 480.
constexpr int kWindowWidth = 960;
constexpr int kWindowHeight = 720;

std::optional<int> scan_code_of(SDL_Keycode key) {
  if (key >= SDLK_F1 && key <= SDLK_F10) return 59 + (key - SDLK_F1);
  switch (key) {
    case SDLK_F11:
      return 133;
    case SDLK_F12:
      return 134;
    case SDLK_UP:
      return 72;
    case SDLK_DOWN:
      return 80;
    case SDLK_LEFT:
      return 75;
    case SDLK_RIGHT:
      return 77;
    case SDLK_HOME:
      return 71;
    case SDLK_END:
      return 79;
    case SDLK_PAGEUP:
      return 73;
    case SDLK_PAGEDOWN:
      return 81;
    case SDLK_INSERT:
      return 82;
    case SDLK_DELETE:
      return 83;
    default:
      return std::nullopt;
  }
}

}  // namespace

WindowFrontEnd::WindowFrontEnd() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  window_ = SDL_CreateWindow("bubblesheet",
                             SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED,
                             kWindowWidth,
                             kWindowHeight,
                             SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) return;
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) return;
  SDL_RenderSetLogicalSize(renderer_, kWindowWidth, kWindowHeight);
  texture_ = SDL_CreateTexture(
      renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
  SDL_StartTextInput();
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
      SDL_PauseAudioDevice(audio_device_, 0);
    }
  }
}

WindowFrontEnd::~WindowFrontEnd() {
  if (audio_device_ != 0) SDL_CloseAudioDevice(audio_device_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void WindowFrontEnd::redraw() {
  if (renderer_ == nullptr || last_video_ == nullptr) return;
  const render::Image image = render::render_screen(*last_video_);
  static_assert(sizeof(render::Rgb) == 3, "pixels are packed RGB bytes");
  SDL_UpdateTexture(texture_, nullptr, image.pixels.data(), image.width * 3);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void WindowFrontEnd::present(const pc::Video& video, bool) {
  last_video_ = &video;
  redraw();
  pump(0);
}

void WindowFrontEnd::sound(const pc::Tone& tone) {
  if (audio_device_ == 0 || tone.half_period_loops == 0) return;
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
  if (milliseconds != 0 && codes_.empty() && !closed_) {
    if (SDL_WaitEventTimeout(&event, milliseconds)) handle_event(&event);
  }
  while (SDL_PollEvent(&event)) handle_event(&event);
}

std::optional<std::uint8_t> WindowFrontEnd::read() {
  while (codes_.empty()) {
    if (closed_) {
      // F10 for every input statement that follows, so the course quits.
      codes_.push_back(0);
      codes_.push_back(68);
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

bool WindowFrontEnd::read_pixels(int& width, int& height, std::vector<std::uint8_t>& rgb) {
  if (renderer_ == nullptr) return false;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
  rgb.assign(static_cast<std::size_t>(width) * height * 3, 0);
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), width * 3) ==
         0;
}

}  // namespace frontends
