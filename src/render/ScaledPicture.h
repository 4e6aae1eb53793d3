#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "render/Render.h"

namespace render {

// Where the 4:3 picture goes in a window's drawing area: the largest 4:3 rectangle that
// fits, centred, with black bars beside or above and below it.
struct View {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
View view_in(int area_width, int area_height);

// The picture scaled to width x height with nearest pixels, as 0x00RRGGBB words, row after
// row `pitch` words apart (rows that do not fit in `pixels` are left out): pixel (x, y) shows
// the picture's pixel (x * picture width / width, y * picture height / height), so every
// picture pixel becomes a block of whole pixels and no renderer's rounding decides the edges.
void scale_nearest(const Image& picture, int width, int height, std::span<std::uint32_t> pixels,
                   std::size_t pitch);

}  // namespace render
