// Directives that show the text screen and open a course's frames.
#include <cstdio>
#include <string>

#include "DirectiveRegistry.h"
#include "pc/Cp437.h"

namespace stmtrun {
namespace {

struct CellRange {
  int row;
  int column;
  int count;
};

// ROW COL COUNT, counted from 0 as the statements count them; the cells must lie on the screen.
CellRange cell_range(RunContext& context, std::string_view arguments) {
  const auto words = split_words(arguments);
  if (words.size() != 3) throw ScriptError("wants ROW COL COUNT");
  const CellRange range{static_cast<int>(parse_integer(words[0])),
                        static_cast<int>(parse_integer(words[1])),
                        static_cast<int>(parse_integer(words[2]))};
  const int columns = context.machine.video().text_columns();
  if (range.row < 0 || range.row >= 25 || range.column < 0 || range.count < 0 ||
      range.column + range.count > columns) {
    throw ScriptError("the cells are not on the screen");
  }
  return range;
}

// [characters] of the cells, PC characters written as Unicode.
void text(RunContext& context, std::string_view arguments) {
  const CellRange range = cell_range(context, arguments);
  std::string line = "text " + std::to_string(range.row) + "," + std::to_string(range.column) + "=[";
  for (int i = 0; i < range.count; ++i) {
    pc::append_utf8(line, context.machine.video().character_at(range.row, range.column + i));
  }
  context.out.write(line + "]\n");
}

// The cells' attribute bytes in hexadecimal.
void attr(RunContext& context, std::string_view arguments) {
  const CellRange range = cell_range(context, arguments);
  std::string line = "attr " + std::to_string(range.row) + "," + std::to_string(range.column) + "=";
  for (int i = 0; i < range.count; ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%s%02X", i == 0 ? "" : " ",
                  context.machine.video().attribute_at(range.row, range.column + i));
    line += hex;
  }
  context.out.write(line + "\n");
}

// Opens NAME.FRM and NAME.IND as the course's frame store, as start-up does.
void course(RunContext& context, std::string_view arguments) {
  const auto words = split_words(arguments);
  if (words.size() != 1) throw ScriptError("wants the course NAME");
  const std::string name(words[0]);
  auto frame_file = context.machine.files().open_read(name + ".FRM");
  auto index_file = context.machine.files().open_read(name + ".IND");
  if (!frame_file || !index_file) throw ScriptError("cannot open " + name + ".FRM and .IND");
  context.rt.frames.frameFile = std::move(frame_file);
  context.rt.frames.indexFile = std::move(index_file);
}

}  // namespace

void add_screen_directives(DirectiveRegistry& registry) {
  registry.add(".text", "ROW COL COUNT  prints the characters of COUNT text cells", text);
  registry.add(".attr", "ROW COL COUNT  prints the attributes of COUNT text cells in hex", attr);
  registry.add(".course", "NAME  opens NAME.FRM and NAME.IND as the course's frames", course);
}

}  // namespace stmtrun
