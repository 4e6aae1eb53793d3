// Decoding the course's 51-byte settings record.
#include <algorithm>
#include <array>

#include "runtime/core/Runtime.h"

namespace runtime {
namespace {

constexpr std::size_t kRecordBytes = 51;

// A 3-byte decimal field as a 16-bit integer.
std::int16_t decimal_field(const std::array<char, kRecordBytes>& record, std::size_t offset) {
  return static_cast<std::int16_t>(
      Runtime::decimal_value(std::string_view(record.data() + offset, 3)));
}

}  // namespace

CourseSettings Runtime::decode_settings(std::span<const std::uint8_t> bytes,
                                        std::string_view courseName) {
  // A short record reads as blanks beyond its end: numbers 0, characters that select nothing.
  std::array<char, kRecordBytes> record;
  record.fill(' ');
  std::copy_n(bytes.begin(), std::min(bytes.size(), kRecordBytes), record.begin());

  CourseSettings settings;
  settings.colourDisplay = record[0];
  std::copy_n(record.begin() + 1, 6, settings.spareText.begin());
  settings.spareText[6] = '\0';
  const std::string_view extension(record.data() + 7, 3);
  if (extension == "LPT") {
    settings.outputName = "PRN";
  } else {
    // The name is a zero-terminated text: a zero byte in the extension ends it there.
    settings.outputName =
        std::string(courseName) + "." + std::string(extension.substr(0, extension.find('\0')));
  }
  settings.inputPause = decimal_field(record, 10);
  settings.continueKey = decimal_field(record, 13);
  settings.alternateKey = decimal_field(record, 16);
  settings.highlightChar = record[19];
  settings.keyMode = record[20];
  settings.hotKey12Scan = decimal_field(record, 22);
  settings.hotKey11Scan = decimal_field(record, 28);
  for (std::size_t i = 0; i < settings.boxChars.size(); ++i) {
    settings.boxChars[i] = decimal_field(record, 31 + 3 * i);
  }
  settings.typeAhead = record[49];
  settings.frameEndChar = record[50];
  return settings;
}

}  // namespace runtime
