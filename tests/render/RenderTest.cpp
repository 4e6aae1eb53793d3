/*
 * Puts dots and characters on an emulated screen, turns it into an image with render_screen and
 * compares single pixels with the expected colours. Drawing takes the row before the column, while
 * Image::at takes x before y, so the numbers change places between the two. The last test also
 * writes the image as a PNG file and reads it back with libpng.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

#include "pc/RomFont.h"
#include "render/Render.h"
#include "support/TempFolder.h"

namespace {

using render::cga_colour;
using render::Rgb;

const Rgb kBlack = cga_colour(0);
const Rgb kWhite = cga_colour(15);

TEST(RenderTest, TwoColourGraphics) {
  pc::Video video;
  video.set_mode(6);
  // The first and the last dot of the screen, so that a slip of one at either edge shows.
  video.write_dot(0, 0, 1);
  video.write_dot(199, 639, 1);
  video.write_dot(1, 5, 1);
  const render::Image image = render::render_screen(video);
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 200);
  EXPECT_EQ(image.at(0, 0), kWhite);
  EXPECT_EQ(image.at(639, 199), kWhite);
  EXPECT_EQ(image.at(5, 1), kWhite) << "odd rows come from the second bank";
  EXPECT_EQ(image.at(5, 0), kBlack);
  EXPECT_EQ(image.at(1, 0), kBlack);
}

TEST(RenderTest, FourColourGraphicsInBothPalettes) {
  pc::Video video;
  video.set_mode(4);
  for (int colour = 0; colour < 4; ++colour)
    video.write_dot(10, colour, static_cast<std::uint8_t>(colour));
  const struct {
    std::uint8_t palette;
    int colours[4];
  } cases[] = {{0, {0, 10, 12, 14}}, {1, {0, 11, 13, 15}}};
  for (const auto& c : cases) {
    // The dots are written once, before the loop; the palette takes effect when the screen is
    // rendered. Dot value 2, for example, shows as colour 12 in palette 0 and as 13 in palette 1.
    video.select_palette(c.palette);
    const render::Image image = render::render_screen(video);
    for (int colour = 0; colour < 4; ++colour) {
      // Each of the 320 dots is two pixels wide.
      EXPECT_EQ(image.at(2 * colour, 10), cga_colour(c.colours[colour])) << colour;
      EXPECT_EQ(image.at(2 * colour + 1, 10), cga_colour(c.colours[colour])) << colour;
    }
  }
}

// The pixels of the cell at text (row, column) where the glyph has dots and where it has none.
void expect_cell(const render::Image& image, const pc::Video& video, int row, int column,
                 int cell_width, Rgb foreground, Rgb background) {
  const pc::Glyph& glyph = pc::rom_font()[video.character_at(row, column)];
  for (int line = 0; line < 8; ++line) {
    for (int x = 0; x < cell_width; ++x) {
      // The leftmost dot is the high bit. In a cell 16 pixels wide, x * 8 / 16 maps pixels 0 and 1
      // to dot 0, and 14 and 15 to dot 7; in one 8 wide it is x itself.
      const bool set = glyph[static_cast<std::size_t>(line)] & (0x80 >> (x * 8 / cell_width));
      // A failed ASSERT leaves only this function, so the calling test goes on to its next cell.
      ASSERT_EQ(image.at(column * cell_width + x, row * 8 + line), set ? foreground : background)
          << "line " << line << " x " << x;
    }
  }
}

TEST(RenderTest, TextCellsInTheirColours) {
  pc::Video video;  // mode 3
  video.set_cursor(2, 79);
  // The low four bits of the attribute are the foreground and the high four the background: 0x1E
  // is colour 14 on colour 1.
  video.write_cell('A', 0x1E, 1);  // yellow on blue
  video.set_cursor(24, 0);
  video.write_cell('g', 0xC7, 1);  // blink bit: shown as a bright (light red) background
  const render::Image image = render::render_screen(video);
  expect_cell(image, video, 2, 79, 8, cga_colour(14), cga_colour(1));
  expect_cell(image, video, 24, 0, 8, cga_colour(7), cga_colour(12));
  expect_cell(image, video, 0, 0, 8, cga_colour(7), kBlack);
}

TEST(RenderTest, FortyColumnCellsAreSixteenPixelsWide) {
  pc::Video video;
  video.set_mode(1);
  // Column 39 is the last of 40: its cell covers pixels 624 to 639 and ends at the right edge of
  // the image.
  video.set_cursor(3, 39);
  video.write_cell('W', 0x70, 1);
  const render::Image image = render::render_screen(video);
  expect_cell(image, video, 3, 39, 16, kBlack, cga_colour(7));
}

TEST(RenderTest, PngFileRoundTrip) {
  pc::Video video;
  video.set_mode(6);
  video.write_dot(7, 9, 1);
  const render::Image image = render::render_screen(video);
  const test_support::TempFolder temp;
  const auto path = temp.path() / "screen.png";
  ASSERT_TRUE(render::write_png(path, image));
  png_image read{};
  read.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&read, path.c_str()));
  // Set between the two libpng calls, this asks for three bytes a pixel whatever the file holds;
  // the buffer size below depends on it.
  read.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(read));
  ASSERT_TRUE(png_image_finish_read(&read, nullptr, bytes.data(), 0, nullptr));
  std::filesystem::remove(path);
  EXPECT_EQ(read.width, 640u);
  EXPECT_EQ(read.height, 200u);
  // Row 7, column 9, in rows of 640 pixels of three bytes: (4480 + 9) * 3 = 13467. Three bytes
  // further on is the next pixel, which was never set.
  const std::size_t at = (7u * 640u + 9u) * 3u;
  EXPECT_EQ(bytes[at], 0xFF);
  EXPECT_EQ(bytes[at + 3], 0x00);
  EXPECT_FALSE(render::write_png("/nonexistent-folder/x.png", image));
  // The path was written to before, so it is the default-made image that is refused here.
  EXPECT_FALSE(render::write_png(path, render::Image{}));
}

}  // namespace
