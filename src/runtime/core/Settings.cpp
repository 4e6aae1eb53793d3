// Decoding the course's 51-byte settings record.
#include <algorithm>
#include <array>
#include <cctype>

#include "runtime/core/Decimal.h"
#include "runtime/core/SettingsLayout.h"
#include "runtime/core/Startup.h"

namespace runtime {
namespace {

namespace layout = settings_layout;
using Record = std::array<char, layout::kRecordBytes>;

// A 3-byte decimal field as a 16-bit integer.
std::int16_t decimal_field(const Record& record, std::size_t offset) {
  // Three decimal characters cannot exceed 999, so narrowing to 16 bits loses nothing.
  return static_cast<std::int16_t>(
      decimal_value(std::string_view(record.data() + offset, layout::kNumberWidth)));
}

// The view points into the record, so it must not outlive it; callers copy what they keep.
std::string_view text_field(const Record& record, SettingsField field) {
  return std::string_view(record.data() + field.offset, field.width);
}

}  // namespace

bool is_course_file_extension(std::string_view extension) {
  std::string upper(extension);
  // The unsigned cast matters because toupper is undefined for negative char values other than
  // EOF.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper == "CFG" || upper == "FRM" || upper == "IND";
}

CourseSettings decode_settings(std::span<const std::uint8_t> bytes, std::string_view courseName) {
  // A short record reads as blanks beyond its end: numbers 0, characters that select nothing.
  Record record;
  record.fill(' ');
  // Bytes past 51 are ignored. With 20 bytes, offsets 0 to 19 are copied, so keyMode at offset 20
  // stays blank.
  std::copy_n(bytes.begin(), std::min(bytes.size(), record.size()), record.begin());

  CourseSettings settings;
  settings.colourDisplay = record[layout::kColourDisplay.offset];
  const std::string_view spare = text_field(record, layout::kSpareText);
  std::copy(spare.begin(), spare.end(), settings.spareText.begin());
  settings.spareText[spare.size()] = '\0';
  const std::string_view extension = text_field(record, layout::kOutputExtension);
  // The match is exact: "lpt" in lower case becomes an ordinary file extension. Startup relies on
  // the two shapes made here, skipping the course name and dot for any name but PRN. A zero first
  // byte leaves nothing after the dot, which startup refuses to open.
  if (extension == "LPT") {
    settings.outputName = "PRN";
  } else {
    // The name is a zero-terminated text: a zero byte in the extension ends it there.
    settings.outputName =
        std::string(courseName) + "." + std::string(extension.substr(0, extension.find('\0')));
  }
  settings.inputPause = decimal_field(record, layout::kInputPause.offset);
  settings.continueKey = decimal_field(record, layout::kContinueKey.offset);
  settings.alternateKey = decimal_field(record, layout::kAlternateKey.offset);
  settings.highlightChar = record[layout::kHighlightChar.offset];
  settings.keyMode = record[layout::kKeyMode.offset];
  settings.hotKey12Scan = decimal_field(record, layout::kHotKey12Scan.offset);
  settings.hotKey11Scan = decimal_field(record, layout::kHotKey11Scan.offset);
  // The six numbers lie back to back: i = 2 reads offset 31 + 3 * 2 = 37, and i = 5 ends at byte
  // 48, just before typeAhead.
  for (std::size_t i = 0; i < settings.boxChars.size(); ++i) {
    settings.boxChars[i] =
        decimal_field(record, layout::kBoxChars.offset + layout::kNumberWidth * i);
  }
  settings.typeAhead = record[layout::kTypeAhead.offset];
  settings.frameEndChar = record[layout::kFrameEndChar.offset];
  return settings;
}

}  // namespace runtime
