/*
 * Compiles a text file of settings into a record of bytes at fixed places. Each line is split at
 * its first `=`, looked up by name in a table of fields and written at that field's offset by the
 * routine for its type. The record starts out blank, so bytes that no setting writes remain
 * spaces. After the last line, finish() looks for settings not given and then for values that
 * clash; it returns the record even then, and the diagnostics tell whether it may be used.
 */
#include "coursec/SettingsRecord.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "content/SourceFile.h"
#include "content/WholeNumber.h"

namespace coursec {
namespace {

// Decides how store() reads a value: one byte, left-aligned text, a right-aligned decimal of 3
// characters, or six such numbers in a row.
enum class FieldType { kCharacter, kText, kNumber, kBoxChars };

struct FieldLayout {
  std::string_view name;
  FieldType type;
  std::size_t offset;
  std::size_t width;  // text fields: their byte count
};

constexpr FieldLayout field(std::string_view name, FieldType type, runtime::SettingsField place) {
  return {name, type, place.offset, place.width};
}

// The fields of the record, each at its place in the run time's layout; the bytes between
// fields stay blank.
namespace layout = runtime::settings_layout;
constexpr std::array<FieldLayout, 13> kLayout{{
    field("colourDisplay", FieldType::kCharacter, layout::kColourDisplay),
    field("spareText", FieldType::kText, layout::kSpareText),
    field("outputExtension", FieldType::kText, layout::kOutputExtension),
    field("inputPause", FieldType::kNumber, layout::kInputPause),
    field("continueKey", FieldType::kNumber, layout::kContinueKey),
    field("alternateKey", FieldType::kNumber, layout::kAlternateKey),
    field("highlightChar", FieldType::kCharacter, layout::kHighlightChar),
    field("keyMode", FieldType::kCharacter, layout::kKeyMode),
    field("hotKey12Scan", FieldType::kNumber, layout::kHotKey12Scan),
    field("hotKey11Scan", FieldType::kNumber, layout::kHotKey11Scan),
    field("boxChars", FieldType::kBoxChars, layout::kBoxChars),
    field("typeAhead", FieldType::kCharacter, layout::kTypeAhead),
    field("frameEndChar", FieldType::kCharacter, layout::kFrameEndChar),
}};

// A settings number may also be written with a leading '+'.
std::optional<int> parse_int(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  return content::whole_number(text);
}

// Call line() for each source line in turn, then finish() once. It keeps references to the name
// and the diagnostics, so both must outlive it.
class SettingsCompiler {
 public:
  SettingsCompiler(const std::string& name, content::Diagnostics& diagnostics)
      : name_(name), diagnostics_(diagnostics) {
    record_.bytes.fill(' ');
  }

  void line(int number, const std::string& text) {
    const auto start = text.find_first_not_of(' ');
    // `#` starts a comment only as the first character that is not a blank; later in a line it
    // belongs to the value.
    if (start == std::string::npos || text[start] == '#') return;
    const auto equals = text.find('=');
    if (equals == std::string::npos) return error(number, "a settings line reads `name = value`");
    const std::string key = trim(text.substr(0, equals));
    const std::string value = trim(text.substr(equals + 1));
    const auto layout = std::find_if(kLayout.begin(), kLayout.end(), [&](const FieldLayout& field) {
      return field.name == key;
    });
    if (layout == kLayout.end()) return error(number, "unknown setting `" + key + "`");
    // The key of given_ is a string_view, so it must be the static name from kLayout and not the
    // local `key`, which dies with this call. A setting counts as given even if its value is
    // refused below, so it is not reported as missing too.
    if (!given_.emplace(layout->name, number).second) {
      return error(number, "setting `" + key + "` given twice");
    }
    store(number, *layout, value);
  }

  SettingsRecord finish() {
    for (const FieldLayout& field : kLayout) {
      if (!given_.contains(field.name)) {
        diagnostics_.error({name_, 0}, "setting `" + std::string(field.name) + "` missing");
      }
    }
    check_consistency();
    return record_;
  }

 private:
  // Strips blanks at the two ends only, so the quoted blank `' '` keeps its middle character.
  static std::string trim(const std::string& text) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string::npos) return {};
    return text.substr(start, text.find_last_not_of(' ') - start + 1);
  }

  void error(int number, const std::string& message) {
    diagnostics_.error({name_, number}, message);
  }

  void store(int number, const FieldLayout& field, const std::string& value) {
    switch (field.type) {
      case FieldType::kCharacter:
        return store_character(number, field, value);
      case FieldType::kText:
        return store_text(number, field, value);
      case FieldType::kNumber:
        return store_number(number, field.offset, value);
      case FieldType::kBoxChars: {
        const std::vector<std::string> codes = content::split_words(value);
        if (codes.size() != 6) return error(number, "boxChars takes six character codes");
        for (std::size_t i = 0; i < codes.size(); ++i) {
          // Each code is tested against 255 here, since store_number would accept up to 999. The
          // six numbers then sit side by side, kNumberWidth bytes apart.
          const std::optional<int> code = parse_int(codes[i]);
          if (!code || *code < 0 || *code > 255) {
            return error(number, "box character `" + codes[i] + "` is not a code 0 to 255");
          }
          store_number(number, field.offset + layout::kNumberWidth * i, codes[i]);
        }
        return;
      }
    }
  }

  void store_character(int number, const FieldLayout& field, const std::string& value) {
    // Quotes decide the meaning: `'1'` stores the code of that digit character, a bare `1` the
    // byte 1.
    if (value.size() == 3 && value.front() == '\'' && value.back() == '\'') {
      record_.bytes[field.offset] = static_cast<std::uint8_t>(value[1]);
      return;
    }
    const std::optional<int> code = parse_int(value);
    if (!code || *code < 1 || *code > 255) {
      return error(
          number,
          std::string(field.name) + " takes a quoted character ('C') or a character code 1 to 255");
    }
    record_.bytes[field.offset] = static_cast<std::uint8_t>(*code);
  }

  void store_text(int number, const FieldLayout& field, const std::string& value) {
    if (value.size() > field.width) {
      return error(number,
                   std::string(field.name) + " holds at most " + std::to_string(field.width) +
                       " characters");
    }
    // A shorter text leaves the blanks behind it, and an empty one leaves the whole field blank.
    std::copy(value.begin(), value.end(), record_.bytes.begin() + field.offset);
  }

  void store_number(int number, std::size_t offset, const std::string& value) {
    const std::optional<int> parsed = parse_int(value);
    // These are the limits of what to_string writes in 3 characters. The padding below relies on
    // them, as 3 - text.size() would wrap round for a longer text; 7 gets two blanks in front, -12
    // none.
    if (!parsed || *parsed < -99 || *parsed > 999) {
      return error(number, "`" + value + "` is not a number that fits 3 characters");
    }
    // Right-aligned: the run time skips the leading blanks.
    std::string text = std::to_string(*parsed);
    text.insert(0, 3 - text.size(), ' ');
    std::copy(text.begin(), text.end(), record_.bytes.begin() + offset);
  }

  void check_consistency() {
    // Works on the record's bytes rather than the source lines, so a setting that is missing or
    // was refused is seen as blanks.
    const auto extension_start = record_.bytes.begin() + layout::kOutputExtension.offset;
    std::string extension(extension_start, extension_start + layout::kOutputExtension.width);
    if (runtime::is_course_file_extension(extension)) {
      std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
        return static_cast<char>(std::toupper(c));
      });
      error(given_["outputExtension"],
            "outputExtension " + extension + " would empty the course's own file at start-up");
    }
    if (record_.highlightChar() == record_.frameEndChar()) {
      error(given_["frameEndChar"], "frameEndChar must differ from highlightChar");
    }
    const std::array<std::pair<const char*, std::uint8_t>, 2> markers{
        {{"highlightChar", record_.highlightChar()}, {"frameEndChar", record_.frameEndChar()}}};
    for (const auto& [name, code] : markers) {
      // These two bytes act inside frame texts, so they must be bytes no frame line shows;
      // '{', '}' and '@' already mean markup and table separators.
      if (code == ' ' || code == '\r' || code == '\n' || code == '{' || code == '}' ||
          code == '@' || (code >= '0' && code <= '9') || std::isalpha(code)) {
        error(given_[name], std::string(name) + " must be a byte that no frame text shows");
      }
    }
  }

  const std::string& name_;
  content::Diagnostics& diagnostics_;
  SettingsRecord record_;
  // The line on which each setting was first given, which also places the faults found after the
  // last line.
  std::map<std::string_view, int> given_;
};

}  // namespace

SettingsRecord read_settings(const std::filesystem::path& path, const std::string& name,
                             content::Diagnostics& diagnostics) {
  SettingsCompiler compiler(name, diagnostics);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    diagnostics.error({name, 0}, "cannot be read");
    // Returning before finish() leaves one fault for an unreadable file instead of one more for
    // each setting.
    return {};
  }
  int number = 0;
  for (std::string text; std::getline(in, text);) {
    // The stream is binary, so a CR LF ending leaves its CR here; it would otherwise become part
    // of the value.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    compiler.line(++number, text);
  }
  return compiler.finish();
}

}  // namespace coursec
