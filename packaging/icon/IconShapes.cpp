#include "IconShapes.h"

namespace icon {
namespace {

constexpr Colour kPaper{250, 248, 238};
constexpr Colour kEdge{70, 70, 78};
constexpr Colour kInk{40, 72, 150};
constexpr Colour kPencil{34, 34, 40};

constexpr int kRows = 5;
constexpr int kColumns = 4;
// The bubble filled in each row: an answer pencilled in on every line of the sheet.
constexpr int kAnswers[kRows] = {1, 3, 0, 2, 1};

Shape circle(double centre_x, double centre_y, double radius) {
  Shape shape;
  shape.x = centre_x - radius;
  shape.y = centre_y - radius;
  shape.width = shape.height = 2 * radius;
  shape.corner = radius;
  return shape;
}

}  // namespace

std::vector<Shape> bubble_sheet() {
  std::vector<Shape> shapes;
  // The sheet, with a soft shadow to its lower right.
  shapes.push_back({34, 20, 196, 228, 16, {150, 150, 160}, 0, {}});
  shapes.push_back({26, 10, 196, 228, 16, kPaper, 8, kEdge});
  // The title band of the sheet.
  shapes.push_back({52, 34, 144, 24, 6, kInk, 0, {}});
  for (int row = 0; row < kRows; ++row) {
    const double centre_y = 86 + 32.0 * row;
    // The question number, a short bar at the start of the line.
    shapes.push_back({52, centre_y - 5, 18, 10, 4, kEdge, 0, {}});
    for (int column = 0; column < kColumns; ++column) {
      Shape bubble = circle(98 + 32.0 * column, centre_y, 12);
      bubble.stroke_width = 5;
      bubble.stroke = kInk;
      bubble.fill = column == kAnswers[row] ? kPencil : kPaper;
      shapes.push_back(bubble);
    }
  }
  return shapes;
}

}  // namespace icon
