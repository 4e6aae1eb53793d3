#pragma once
// The program's icon, a bubble answer sheet, as a list of simple shapes: the one drawing from
// which both the SVG file and the PNG files are made, so the two cannot drift apart.
#include <cstdint>
#include <vector>

namespace icon {

// The drawing's coordinate space is kSize x kSize units, y downwards as in SVG.
inline constexpr double kSize = 256.0;

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

// A rectangle with rounded corners (a circle is a square with the corner radius half its
// side), filled and then outlined; a stroke of width 0 is not drawn.
struct Shape {
  double x = 0, y = 0, width = 0, height = 0, corner = 0;
  Colour fill;
  double stroke_width = 0;
  Colour stroke;
};

// The shapes from the back to the front.
std::vector<Shape> bubble_sheet();

}  // namespace icon
