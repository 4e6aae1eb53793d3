#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test_support {

// The whole of a file, byte for byte; empty when it cannot be read.
inline std::string file_text(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

}  // namespace test_support
