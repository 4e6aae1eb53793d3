#pragma once
// The screen as pixels: what the CGA card shows, as a 640 x 200 RGB picture, and PNG files
// of it. Front ends, snapshots and previews draw from this; nothing here changes the machine.
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "pc/Video.h"

namespace render {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// An RGB picture, rows from the top, pixels from the left.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // width x height, row after row

  Image() = default;
  Image(int width_, int height_)
      : width(width_), height(height_), pixels(static_cast<std::size_t>(width_ * height_)) {}
  Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 200;

// The 16 colours of the CGA text attributes (and of the graphics palettes).
Rgb cga_colour(int index);

// The picture the card shows, always 640 x 200:
// - mode 6: colour 1 white on black;
// - modes 4 and 5: 320 dots a row, each two pixels wide, in palette 0 or 1 on black;
// - every other mode: text cells of the ROM font, 8 x 8 pixels at 80 columns and 16 x 8
//   (each font dot doubled) at 40 columns, in the cell's foreground and background colour.
// The cursor is not drawn.
Image render_screen(const pc::Video& video);
// The colours shown for the 16 colour numbers: as a text's (or a dot's) colour, and as the
// background it is on (in graphics modes, colour 0's).
struct Colours {
  std::array<Rgb, 16> foreground;
  std::array<Rgb, 16> background;
};
// The same in other colours than the CGA's.
Image render_screen(const pc::Video& video, const Colours& colours);

// Writes the image as an 8-bit RGB PNG file; false when the file cannot be written.
bool write_png(const std::filesystem::path& path, const Image& image);

}  // namespace render
