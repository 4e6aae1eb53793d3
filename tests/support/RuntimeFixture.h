#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "pc/MemoryFile.h"
#include "pc/VideoText.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Startup.h"

namespace testing_support {

// A variable of the run time by name: a numeric one's value, a string one's text.
inline std::int32_t& variable_value(runtime::Runtime& rt, std::string_view name) {
  return rt.state().symbols.entries[static_cast<std::size_t>(rt.find_variable(name))].value;
}
inline std::string variable_text(runtime::Runtime& rt, std::string_view name) {
  return std::string(rt.string_text(rt.find_variable(name)));
}

// Colour display, continue key Enter, alternate key Esc, highlight '^', plain key mode, F1 and
// F2 as the settings hot keys, single-line box characters, typed-ahead keys discarded, frames
// ended by '~'.
inline constexpr std::string_view kSettingsRecord =
    "C      LPT050013027^  059   060218196191179192217N~";

// A fresh run time on a scripted machine with the settings above and the course's hot keys.
struct RuntimeFixture : ::testing::Test {
  pc::ScriptedMachine pc;
  runtime::Runtime rt{pc.machine};

  RuntimeFixture() { use_settings(kSettingsRecord); }

  void use_settings(std::string_view record) {
    const std::vector<std::uint8_t> bytes(record.begin(), record.end());
    rt.state().settings = runtime::decode_settings(bytes, "TEST");
    rt.state().screen.hot_keys = {};
    runtime::bind_course_hot_keys(rt);
  }

  // Serves frame i from texts[i]; a missing entry gets the index marker -1.
  void use_frames(const std::vector<std::optional<std::string>>& texts) {
    std::string index;
    std::string frames;
    for (const auto& text : texts) {
      char record[16];
      const long offset = text ? static_cast<long>(frames.size()) : -1L;
      std::snprintf(record, sizeof record, "%7ld\r\n", offset);
      index += record;
      if (text) frames += *text + "~";
    }
    use_store(frames, index);
  }
  void use_store(std::string_view frames, std::string_view index) {
    rt.state().frames.frame_file = std::make_unique<pc::MemoryFile>(frames);
    rt.state().frames.index_file = std::make_unique<pc::MemoryFile>(index);
  }

  std::string buffer_text() const { return rt.state().screen.text_buffer.bytes.data(); }
  // Characters of one screen row from a column, as the screen shows them.
  std::string row_text(int row, int column = 0, int count = 80) const {
    std::string text;
    for (int c = column; c < column + count; ++c) {
      text += static_cast<char>(pc::cell_character(pc.machine.video(), row, c));
    }
    return text;
  }
  std::vector<int> attributes(int row, int column, int count) const {
    std::vector<int> values;
    for (int c = column; c < column + count; ++c)
      values.push_back(pc.machine.video().attribute_at(row, c));
    return values;
  }
  int beeps() {
    int count = 0;
    for (const pc::Tone& tone : pc.machine.speaker().take_log())
      count += tone == pc::Tone{50, 1000};
    return count;
  }
  std::int32_t value_of(std::string_view name) { return variable_value(rt, name); }
  std::string text_of(std::string_view name) { return variable_text(rt, name); }
};

}  // namespace testing_support
