#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "pc/DosFiles.h"

namespace pc {

// A read-write file held in memory, for tests and fuzz targets that serve their own bytes.
class MemoryFile final : public File {
 public:
  explicit MemoryFile(std::string_view bytes = {}) : bytes_(bytes) {}
  std::size_t read(std::span<std::uint8_t> buffer) override {
    const std::size_t count = std::min(buffer.size(), bytes_.size() - position_);
    std::copy_n(bytes_.data() + position_, count, buffer.data());
    position_ += count;
    return count;
  }
  // Positions beyond the end are allowed, as for a DOS file; reading there gives nothing.
  bool seek(std::int64_t offset) override {
    if (offset < 0) return false;
    position_ = std::min(static_cast<std::size_t>(offset), bytes_.size());
    return true;
  }
  std::int64_t size() override { return static_cast<std::int64_t>(bytes_.size()); }
  std::size_t write(std::span<const std::uint8_t> bytes) override {
    bytes_.replace(position_,
                   std::min(bytes.size(), bytes_.size() - position_),
                   reinterpret_cast<const char*>(bytes.data()),
                   bytes.size());
    position_ += bytes.size();
    return bytes.size();
  }

 private:
  std::string bytes_;
  std::size_t position_ = 0;
};

}  // namespace pc
