#pragma once
// The icon's drawing written out: as SVG text, and painted into square PNG files.
#include <filesystem>
#include <string>
#include <vector>

#include "IconShapes.h"

namespace icon {

std::string to_svg(const std::vector<Shape>& shapes);

// Paints the shapes into a `pixels` x `pixels` picture with an alpha channel, each pixel
// from 8 x 8 samples so that edges are smooth; false when the file cannot be written.
bool write_png(const std::vector<Shape>& shapes, int pixels, const std::filesystem::path& path);

}  // namespace icon
