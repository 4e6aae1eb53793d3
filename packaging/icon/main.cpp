// bubblesheet-icon: writes the program's icon as OUT/bubblesheet.svg and OUT/bubblesheet-N.png
// for each size N given. Run by the build; not installed.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "IconFiles.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: bubblesheet-icon OUT [SIZE...]\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::error_code error;
  std::filesystem::create_directories(out, error);
  const auto shapes = icon::bubble_sheet();
  std::ofstream svg(out / "bubblesheet.svg");
  svg << icon::to_svg(shapes);
  if (!svg.flush()) {
    std::cerr << "bubblesheet-icon: cannot write " << (out / "bubblesheet.svg") << "\n";
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    const auto path = out / ("bubblesheet-" + std::to_string(size) + ".png");
    if (size < 8 || size > 1024 || !icon::write_png(shapes, size, path)) {
      std::cerr << "bubblesheet-icon: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
