// Start-up and shutdown: the course's files, the screen and the hot keys.
#include "runtime/core/Startup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "pc/ScanCodes.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/SettingsLayout.h"

namespace runtime {
namespace {

// True for a plain DOS extension: one to three letters, digits or the punctuation DOS allows in
// names. A damaged settings record gives anything else, and a file named from garbage would be
// created.
bool plain_extension(std::string_view extension) {
  constexpr std::string_view kPunctuation = "!#$%&'()-@^_`{}~";
  return !extension.empty() && extension.size() <= 3 &&
         std::all_of(extension.begin(), extension.end(), [&](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  kPunctuation.find(c) != std::string_view::npos;
         });
}

// Reads up to the record's length; what the file lacks stays missing.
std::vector<std::uint8_t> read_record(pc::File& file) {
  std::vector<std::uint8_t> record(settings_layout::kRecordBytes);
  record.resize(file.read_fully(record));
  return record;
}

void bind_function_key(Runtime& rt, int number, std::uint8_t scan_code) {
  if (number < 1 || number > 10) return;
  rt.state().screen.hot_keys.scan_slots[static_cast<std::size_t>(number - 1)].key = scan_code;
}

}  // namespace

void bind_course_hot_keys(Runtime& rt) {
  bind_function_key(rt, 10, pc::scan_code::kF10);  // QUIT
  bind_function_key(rt, 4, pc::scan_code::kF4);    // NXTSEC
  rt.state().screen.hot_keys.scan_slots[10].key = rt.state().settings.hotKey11Scan;
  rt.state().screen.hot_keys.scan_slots[11].key = rt.state().settings.hotKey12Scan;
}

void Runtime::startup(std::string_view name) {
  state_.courseName = name;
  const auto open_or_exit = [this](const std::string& file_name, int exit_code) {
    std::unique_ptr<pc::File> file = machine_.files().open_read(file_name);
    if (file == nullptr) {
      // This line on standard output is all the failure says: nothing goes to standard error.
      diagnostic("\nUnable to open %s", file_name.c_str());
      throw ExitRequest{exit_code, {}};
    }
    return file;
  };
  std::unique_ptr<pc::File> settings_file =
      open_or_exit(state_.courseName + ".CFG", kExitNoSettings);
  state_.frames.frame_file = open_or_exit(state_.courseName + ".FRM", kExitNoFrameFile);
  state_.frames.index_file = open_or_exit(state_.courseName + ".IND", kExitNoIndex);

  state_.screen.inputCursorEnd = 7;
  machine_.video().set_cursor_shape(0x20, 13);
  machine_.video().set_cursor(0, 0);
  machine_.video().clear_window(0, 0, 24, 79, 7);

  const std::vector<std::uint8_t> record = read_record(*settings_file);
  settings_file.reset();
  state_.settings = decode_settings(record, state_.courseName);
  // The output stream is never written; a name that is a course file (opening it would empty
  // it), or that a damaged record made, is not opened at all. Any other name than PRN is the
  // course name, a dot and the extension.
  bool opens = true;
  if (state_.settings.outputName != "PRN") {
    const std::string_view extension =
        std::string_view(state_.settings.outputName).substr(state_.courseName.size() + 1);
    if (!plain_extension(extension)) {
      diagnostic("\nOutput file not opened: the output extension in %s.CFG is damaged",
                 state_.courseName.c_str());
      opens = false;
    } else {
      opens = !is_course_file_extension(extension);
    }
  }
  if (opens) state_.outputStream = machine_.files().open_write(state_.settings.outputName);

  state_.screen.display_kind = 'T';
  state_.symbols.entries.clear();
  state_.pool.bytes.clear();
  state_.pool.poolUsed = 0;
  state_.screen.position_stack.depth = 0;
  bind_course_hot_keys(*this);
}

void Runtime::shutdown(std::string_view text, std::string message) {
  machine_.video().set_mode(3);
  machine_.video().set_cursor_shape(7, 7);
  state_.frames.close();
  state_.outputStream.reset();
  set_statement(text);
  throw ExitRequest{field_value(0), std::move(message)};
}

}  // namespace runtime
