#include "IconFiles.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>

namespace icon {
namespace {

std::string hex(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text;
}

// Signed distance from a point to the shape's outline: negative inside.
double distance(const Shape& shape, double x, double y) {
  const double half_width = shape.width / 2;
  const double half_height = shape.height / 2;
  const double qx = std::abs(x - (shape.x + half_width)) - (half_width - shape.corner);
  const double qy = std::abs(y - (shape.y + half_height)) - (half_height - shape.corner);
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - shape.corner;
}

// The colour at one sample point, or nothing (transparent) outside every shape.
const Colour* colour_at(const std::vector<Shape>& shapes, double x, double y) {
  const Colour* colour = nullptr;
  for (const Shape& shape : shapes) {
    const double d = distance(shape, x, y);
    if (d <= 0) colour = &shape.fill;
    if (shape.stroke_width > 0 && std::abs(d) <= shape.stroke_width / 2) colour = &shape.stroke;
  }
  return colour;
}

constexpr int kSamples = 8;

}  // namespace

std::string to_svg(const std::vector<Shape>& shapes) {
  std::ostringstream svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kSize << "\" height=\"" << kSize
      << "\" viewBox=\"0 0 " << kSize << ' ' << kSize << "\">\n"
      << "  <title>bubblesheet</title>\n";
  for (const Shape& shape : shapes) {
    svg << "  <rect x=\"" << shape.x << "\" y=\"" << shape.y << "\" width=\"" << shape.width
        << "\" height=\"" << shape.height << "\" rx=\"" << shape.corner << "\" fill=\""
        << hex(shape.fill) << '"';
    if (shape.stroke_width > 0) {
      svg << " stroke=\"" << hex(shape.stroke) << "\" stroke-width=\"" << shape.stroke_width << '"';
    }
    svg << "/>\n";
  }
  svg << "</svg>\n";
  return svg.str();
}

bool write_png(const std::vector<Shape>& shapes, int pixels, const std::filesystem::path& path) {
  const auto side = static_cast<std::size_t>(pixels);
  std::vector<std::uint8_t> rgba(side * side * 4);
  const double unit = kSize / pixels / kSamples;
  for (std::size_t row = 0; row < side; ++row) {
    for (std::size_t column = 0; column < side; ++column) {
      double red = 0, green = 0, blue = 0, covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double x = (static_cast<double>(column * kSamples) + sx + 0.5) * unit;
          const double y = (static_cast<double>(row * kSamples) + sy + 0.5) * unit;
          if (const Colour* colour = colour_at(shapes, x, y)) {
            red += colour->red;
            green += colour->green;
            blue += colour->blue;
            covered += 1;
          }
        }
      }
      std::uint8_t* pixel = &rgba[(row * side + column) * 4];
      if (covered > 0) {
        pixel[0] = static_cast<std::uint8_t>(std::lround(red / covered));
        pixel[1] = static_cast<std::uint8_t>(std::lround(green / covered));
        pixel[2] = static_cast<std::uint8_t>(std::lround(blue / covered));
      }
      pixel[3] = static_cast<std::uint8_t>(std::lround(255 * covered / (kSamples * kSamples)));
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(pixels);
  image.height = static_cast<png_uint_32>(pixels);
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

}  // namespace icon
