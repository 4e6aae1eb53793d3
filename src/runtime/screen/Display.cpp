// DSPLAY: literals, string variables, frames and table entries, horizontally or vertically.
#include <algorithm>
#include <cstring>

#include "runtime/core/Decimal.h"
#include "runtime/screen/Attributes.h"
#include "runtime/screen/Highlight.h"
#include "runtime/screen/ScreenStatements.h"

namespace runtime {
namespace {

// The two screen attributes of one display: text starts in normal, and the highlight character
// switches between the two.
struct Attributes {
  std::uint8_t normal;
  std::uint8_t highlight;
};

// Cuts the text at 1920 characters, which leaves the last of the 1921 bytes for the zero that
// staged_text looks for.
void stage_text(runtime::TextBuffer& buffer, std::string_view text) {
  const std::size_t length = std::min(text.size(), TextBuffer::kMaxChars);
  std::copy_n(text.data(), length, buffer.bytes.data());
  buffer.bytes[length] = '\0';
}

// The view ends at the first zero byte, or at 1920 characters when there is none. It points into
// the shared buffer, so staging another text changes what it shows.
std::string_view staged_text(const runtime::TextBuffer& buffer) {
  const char* begin = buffer.bytes.data();
  return std::string_view(
      begin,
      static_cast<std::size_t>(std::find(begin, begin + TextBuffer::kMaxChars, '\0') - begin));
}

}  // namespace

void dsplay(Runtime& rt) {
  TextBuffer& text_buffer = rt.state().screen.text_buffer;
  const bool colour = rt.state().settings.colourDisplay == 'C';
  // Field 5 is read twice: here as the highlight foreground on a colour display, and below as the
  // repeat count.
  const Attributes attributes =
      colour ? Attributes{runtime::colour_attribute(rt.field_value(3), rt.field_value(2)),
                          runtime::colour_attribute(rt.field_value(3), rt.field_value(5))}
             : Attributes{static_cast<std::uint8_t>(rt.field_present(7) ? 112 : 7), 112};
  // Counts are 16-bit, as write_cell takes them.
  std::int16_t repeat = static_cast<std::int16_t>(rt.field_value(5));

  const std::string_view source = rt.field_text(6);
  const char first = source.empty() ? '\0' : source.front();
  // A literal loses its first and last characters whatever the last one is: "AB" with its quotes
  // has size 4, and substr(1, 2) leaves AB.
  if (first == '"') {
    // A lone quote is the empty text.
    stage_text(text_buffer,
               source.size() >= 2 ? source.substr(1, source.size() - 2) : std::string_view{});
  } else if (first == '[') {
    // The entry's text begins at offset start, so it is moved to the front together with its zero.
    // With 10 staged characters and start 4, 7 bytes move: 6 characters and the zero. The ranges
    // can overlap, hence memmove.
    const int start = rt.read_table_entry(source);
    char* bytes = text_buffer.bytes.data();
    std::memmove(bytes,
                 bytes + start,
                 staged_text(text_buffer).size() + 1 - static_cast<std::size_t>(start));
    repeat = 1;
  } else if (static_cast<signed char>(first) > '9') {
    const std::int16_t index = rt.find_variable(source);
    // An undeclared name has been reported; nothing is shown for it.
    if (index < 0) return;
    const SymbolEntry& entry = rt.state().symbols.entries[static_cast<std::size_t>(index)];
    if (entry.kind == 'S') {
      stage_text(text_buffer, rt.string_text(index));
    } else {
      rt.read_frame(entry.value);
      repeat = 1;
    }
  } else {
    rt.read_frame(static_cast<std::int16_t>(decimal_value(source)));
    repeat = 1;
  }

  const std::string_view text = staged_text(text_buffer);
  // Positions go to the video services as bytes; counting from the low bytes keeps the
  // sums small.
  const int row0 = runtime::low_byte(rt.field_value(0));
  const int column0 = runtime::low_byte(rt.field_value(1));
  const auto at = [&rt](int row, int column) {
    set_cursor(rt, runtime::low_byte(row), runtime::low_byte(column));
  };

  if (!rt.field_text(4).starts_with('H')) {
    // Rows are bytes: beyond 256 copies the same cells are written again, so stop there.
    const int copies = std::min<int>(repeat, 256);
    // Copies run downwards and later characters overwrite earlier ones: AB with repeat 3 at row 5
    // leaves A in row 5 and B in rows 6 to 8.
    for (std::size_t i = 0; i < text.size(); ++i) {
      for (int j = 0; j < copies; ++j) {
        at(row0 + static_cast<int>(i) + j, column0);
        write_cell(rt, static_cast<std::uint8_t>(text[i]), attributes.normal, 1);
      }
    }
    return;
  }

  int row = row0;
  int k = 0;
  std::uint8_t current = attributes.normal;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      ++row;
      k = 0;
    } else if (c == '\n') {
      // Skipped because the carriage return has already moved to the next row.
      continue;
    } else if (c == rt.state().settings.highlightChar) {
      at(row, column0 + k);
      // The state is told by comparing attributes. If both are equal, as on a monochrome display
      // with field 7 present, this branch is taken for each highlight character.
      if (current == attributes.normal) {
        write_cell(rt, ' ', current, 1);
        ++k;
        current = attributes.highlight;
      } else {
        current = attributes.normal;
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (!ends_highlight_without_blank(next)) {
          write_cell(rt, ' ', current, 1);
          ++k;
        }
      }
    } else {
      at(row, column0 + k);
      ++k;
      // The column advances by one whatever the count, so only the last character's copies stay:
      // AB with repeat 3 shows ABBB.
      write_cell(rt, static_cast<std::uint8_t>(c), current, static_cast<std::uint16_t>(repeat));
    }
  }
}

}  // namespace runtime
