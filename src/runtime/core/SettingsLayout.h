#pragma once
#include <cstddef>
#include <string_view>

namespace runtime {

// The course's settings record: 51 bytes, each field at a fixed place. The run time decodes it
// and the course compiler writes it, both from this layout.
struct SettingsField {
  std::size_t offset;
  std::size_t width;  // bytes; 3 for a decimal number
};

namespace settings_layout {

inline constexpr std::size_t kRecordBytes = 51;
// Bytes 21 and 25 to 27 are read by nobody.
inline constexpr SettingsField kColourDisplay{0, 1};
inline constexpr SettingsField kSpareText{1, 6};
inline constexpr SettingsField kOutputExtension{7, 3};
inline constexpr SettingsField kInputPause{10, 3};
inline constexpr SettingsField kContinueKey{13, 3};
inline constexpr SettingsField kAlternateKey{16, 3};
inline constexpr SettingsField kHighlightChar{19, 1};
inline constexpr SettingsField kKeyMode{20, 1};
inline constexpr SettingsField kHotKey12Scan{22, 3};
inline constexpr SettingsField kHotKey11Scan{28, 3};
inline constexpr SettingsField kBoxChars{31, 18};  // six 3-byte numbers
inline constexpr SettingsField kTypeAhead{49, 1};
inline constexpr SettingsField kFrameEndChar{50, 1};
// The bytes of a decimal number field.
inline constexpr std::size_t kNumberWidth = 3;

}  // namespace settings_layout

// True when `extension` (any case) is that of one of the course's own files, CFG, FRM or IND:
// an output file of that name, opened for writing at start-up, would empty the course file.
bool is_course_file_extension(std::string_view extension);

}  // namespace runtime
