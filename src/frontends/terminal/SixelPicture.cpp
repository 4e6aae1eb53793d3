#include <sixel.h>

#include <vector>

#include "frontends/terminal/TerminalPixels.h"

namespace frontends {
namespace {

int append_output(char* data, int size, void* text) {
  static_cast<std::string*>(text)->append(data, static_cast<std::size_t>(size));
  return size;
}

// A sixel palette's size; the screen shows at most 32 colours (16 as text, 16 behind it).
constexpr std::size_t kMostColours = 256;

}  // namespace

bool sixel_available() { return true; }

std::string sixel_picture(const render::Image& picture) {
  std::string out;
  if (picture.width <= 0 || picture.height <= 0) return out;
  std::vector<unsigned char> pixels;
  pixels.reserve(picture.pixels.size() * 3);
  for (const render::Rgb& pixel : picture.pixels) {
    pixels.insert(pixels.end(), {pixel.red, pixel.green, pixel.blue});
  }
  sixel_output_t* output = nullptr;
  if (SIXEL_FAILED(sixel_output_new(&output, append_output, &out, nullptr))) return {};
  // The screen's few colours are the palette, exactly: no colour is approximated.
  std::vector<unsigned char> palette;
  for (const render::Rgb& pixel : picture.pixels) {
    bool known = false;
    for (std::size_t at = 0; at < palette.size() && !known; at += 3) {
      known = palette[at] == pixel.red && palette[at + 1] == pixel.green &&
              palette[at + 2] == pixel.blue;
    }
    if (!known) palette.insert(palette.end(), {pixel.red, pixel.green, pixel.blue});
  }
  sixel_dither_t* dither = nullptr;
  bool done =
      palette.size() / 3 <= kMostColours &&
      SIXEL_SUCCEEDED(sixel_dither_new(&dither, static_cast<int>(palette.size() / 3), nullptr));
  if (done) {
    sixel_dither_set_palette(dither, palette.data());
    sixel_dither_set_diffusion_type(dither, SIXEL_DIFFUSE_NONE);
    done = SIXEL_SUCCEEDED(
        sixel_encode(pixels.data(), picture.width, picture.height, 3, dither, output));
  }
  if (dither != nullptr) sixel_dither_unref(dither);
  sixel_output_unref(output);
  return done ? out : std::string();
}

}  // namespace frontends
