// The CGA screen memory turned into pixels.
#include "render/Render.h"

#include <array>

#include "pc/RomFont.h"

namespace render {
namespace {

constexpr std::array<Rgb, 16> kCgaColours = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

void render_graphics(const pc::Video& video, Image& image) {
  // Mode 6 has a dot for each pixel; modes 4 and 5 a dot for each two.
  const int dots_per_pixel_shift = video.video_mode() == 6 ? 0 : 1;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::uint8_t colour =
          video.cga_colour_of_dot(video.read_dot(y, x >> dots_per_pixel_shift));
      image.at(x, y) = kCgaColours[colour];
    }
  }
}

// Text cells: the attribute's low nibble is the foreground; bits 4 to 6 the background, and
// bit 7, the blink bit, is shown as a bright background, as a card set for sixteen background
// colours shows it, since a still picture cannot blink.
void render_text(const pc::Video& video, Image& image) {
  const int columns = video.text_columns();
  const int cell_width = kScreenWidth / columns;
  const auto& font = pc::rom_font();
  for (int row = 0; row < pc::Video::kRows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const pc::Glyph& glyph = font[video.character_at(row, column)];
      const std::uint8_t attribute = video.attribute_at(row, column);
      const Rgb foreground = kCgaColours[attribute & 0x0F];
      const Rgb background = kCgaColours[(attribute >> 4) & 0x0F];
      for (int line = 0; line < 8; ++line) {
        for (int x = 0; x < cell_width; ++x) {
          const int dot = x * 8 / cell_width;
          const bool set = (glyph[static_cast<std::size_t>(line)] & (0x80 >> dot)) != 0;
          image.at(column * cell_width + x, row * 8 + line) = set ? foreground : background;
        }
      }
    }
  }
}

}  // namespace

Rgb cga_colour(int index) { return kCgaColours[static_cast<std::size_t>(index & 0x0F)]; }

Image render_screen(const pc::Video& video) {
  Image image(kScreenWidth, kScreenHeight);
  if (video.graphics()) {
    render_graphics(video, image);
  } else {
    render_text(video, image);
  }
  return image;
}

}  // namespace render
