// Renders the 256 PC characters of a pixel-outline TrueType font into 8x8 bitmaps and
// prints them as the C++ source of the machine's ROM font.
// Usage: romfont FONT.ttf CODEPOINTS.txt   (CODEPOINTS: "code unicode" per line)
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  FT_Library lib;
  FT_Face face;
  if (FT_Init_FreeType(&lib) || FT_New_Face(lib, argv[1], 0, &face)) return 1;
  FT_Set_Pixel_Sizes(face, 0, 8);
  const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
  std::ifstream in(argv[2]);
  int code = 0;
  unsigned long cp = 0;
  std::printf("  // clang-format off\n");
  while (in >> code >> cp) {
    unsigned char rows[8] = {};
    if (cp != 0x20 &&
        FT_Load_Char(face, code == 0 ? 0x20 : cp, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) {
      const FT_Bitmap& bm = face->glyph->bitmap;
      const int top = ascender - face->glyph->bitmap_top;
      const int left = face->glyph->bitmap_left;
      for (unsigned y = 0; y < bm.rows; ++y) {
        for (unsigned x = 0; x < bm.width; ++x) {
          const bool on = bm.buffer[y * bm.pitch + x / 8] & (0x80 >> (x % 8));
          const int row = top + static_cast<int>(y), col = left + static_cast<int>(x);
          if (on && row >= 0 && row < 8 && col >= 0 && col < 8) rows[row] |= 0x80 >> col;
        }
      }
    }
    std::printf("      {0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X},  // %d\n",
                rows[0],
                rows[1],
                rows[2],
                rows[3],
                rows[4],
                rows[5],
                rows[6],
                rows[7],
                code);
  }
  std::printf("  // clang-format on\n");
  return 0;
}
