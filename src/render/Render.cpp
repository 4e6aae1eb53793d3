// The CGA screen memory turned into pixels.
#include "render/Render.h"

#include <array>

#include "pc/RomFont.h"
#include "render/ColourSets.h"

namespace render {
namespace {

void render_graphics(const pc::Video& video, const Colours& colours, Image& image) {
  // Mode 6 has a dot for each pixel; modes 4 and 5 a dot for each two.
  const int dots_per_pixel_shift = video.video_mode() == 6 ? 0 : 1;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::uint8_t colour =
          video.cga_colour_of_dot(video.read_dot(y, x >> dots_per_pixel_shift));
      image.at(x, y) = colour == 0 ? colours.background[0] : colours.foreground[colour];
    }
  }
}

// Text cells: the attribute's low nibble is the foreground; bits 4 to 6 the background, and
// bit 7, the blink bit, is shown as a bright background, as a card set for sixteen background
// colours shows it, since a still picture cannot blink.
void render_text(const pc::Video& video, const Colours& colours, Image& image) {
  const int columns = video.text_columns();
  const int cell_width = kScreenWidth / columns;
  const auto& font = pc::rom_font();
  for (int row = 0; row < pc::Video::kRows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const pc::Glyph& glyph = font[video.character_at(row, column)];
      const std::uint8_t attribute = video.attribute_at(row, column);
      const Rgb foreground = colours.foreground[attribute & 0x0F];
      const Rgb background = colours.background[(attribute >> 4) & 0x0F];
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

Rgb cga_colour(int index) {
  return colour_sets().front().colours.foreground[static_cast<std::size_t>(index & 0x0F)];
}

Image render_screen(const pc::Video& video) {
  return render_screen(video, colour_sets().front().colours);
}

Image render_screen(const pc::Video& video, const Colours& colours) {
  Image image(kScreenWidth, kScreenHeight);
  if (video.graphics()) {
    render_graphics(video, colours, image);
  } else {
    render_text(video, colours, image);
  }
  return image;
}

}  // namespace render
