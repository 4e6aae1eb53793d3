/*
 * Fits a 4:3 picture into a drawing area and resamples an RGB picture into 32-bit words, using
 * integer arithmetic only. The two functions share no state.
 */
#include "render/ScaledPicture.h"

#include <algorithm>
#include <vector>

namespace render {

View view_in(int area_width, int area_height) {
  View view;
  // An area of 1000 x 600 gives a width of min(1000, 800) = 800 and a height of min(600, 750) =
  // 600, so x is 100 and y is 0.
  view.width = std::max(1, std::min(area_width, area_height * 4 / 3));
  view.height = std::max(1, std::min(area_height, area_width * 3 / 4));
  view.x = (area_width - view.width) / 2;
  view.y = (area_height - view.height) / 2;
  return view;
}

void scale_nearest(const Image& picture, int width, int height, std::span<std::uint32_t> pixels,
                   std::size_t pitch) {
  std::vector<int> source_x(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) {
    source_x[static_cast<std::size_t>(x)] =
        static_cast<int>(static_cast<std::int64_t>(x) * picture.width / width);
  }
  for (int y = 0; y < height; ++y) {
    const int row = static_cast<int>(static_cast<std::int64_t>(y) * picture.height / height);
    std::size_t out = static_cast<std::size_t>(y) * pitch;
    // Later rows start further on, so the first row that does not fit ends the work.
    if (out + source_x.size() > pixels.size()) return;
    for (const int column : source_x) {
      const Rgb& pixel = picture.at(column, row);
      pixels[out++] = static_cast<std::uint32_t>(pixel.red) << 16 |
                      static_cast<std::uint32_t>(pixel.green) << 8 | pixel.blue;
    }
  }
}

}  // namespace render
