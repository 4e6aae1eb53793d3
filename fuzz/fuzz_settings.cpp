// Fuzzes the decoding of the settings record with records of any bytes and any length.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "runtime/core/Startup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const runtime::CourseSettings settings =
      runtime::decode_settings(std::span<const std::uint8_t>(data, size), "B:VUR4");
  // The spare text is always terminated and the output name has a bounded length.
  if (std::memchr(settings.spareText.data(), 0, settings.spareText.size()) == nullptr ||
      settings.outputName.size() > 10) {
    __builtin_trap();
  }
  return 0;
}
