#pragma once
#include <array>
#include <cstdint>
#include <filesystem>

#include "content/Diagnostics.h"
#include "runtime/core/SettingsLayout.h"

namespace coursec {

// The course's 51-byte settings record, compiled from `name = value` lines.
struct SettingsRecord {
  std::array<std::uint8_t, runtime::settings_layout::kRecordBytes> bytes{};
  std::uint8_t highlightChar() const {
    return bytes[runtime::settings_layout::kHighlightChar.offset];
  }
  std::uint8_t frameEndChar() const {
    return bytes[runtime::settings_layout::kFrameEndChar.offset];
  }
};

// Reads content/settings.txt. Every field must be given exactly once. Values:
// character fields a quoted character ('C', ' ') or a character code (1, 26); text fields the
// text itself; number fields a decimal number that fits the 3-byte field; boxChars six codes.
SettingsRecord read_settings(const std::filesystem::path& path, const std::string& name,
                             content::Diagnostics& diagnostics);

}  // namespace coursec
