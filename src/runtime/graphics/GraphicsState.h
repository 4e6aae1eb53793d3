#pragma once
#include <array>
#include <cstdint>

namespace runtime {

// All picture data pass through this buffer; it keeps its bytes from one load to the next.
struct PictureBuffer {
  static constexpr int kBytes = 16384;
  std::array<std::uint8_t, kBytes> bytes{};
};

}  // namespace runtime
