// Directives that show the graphics screen: a rectangle of dots, or the whole screen as a PNG.
#include <string>

#include "DirectiveRegistry.h"
#include "render/Render.h"

namespace stmtrun {
namespace {

// One line per dot row from R0 to R1, one character per dot from C0 to C1: '.' for colour 0,
// the colour number otherwise.
void dots(RunContext& context, std::string_view arguments) {
  const auto words = split_words(arguments);
  if (words.size() != 4) throw ScriptError("wants R0 C0 R1 C1");
  long corners[4];
  for (std::size_t i = 0; i < 4; ++i) corners[i] = parse_integer(words[i]);
  const pc::Video& video = context.machine.video();
  if (corners[0] < 0 || corners[1] < 0 || corners[2] < corners[0] || corners[3] < corners[1] ||
      corners[2] >= pc::Video::kDotRows || corners[3] >= video.dot_columns()) {
    throw ScriptError("the rectangle is not on the graphics screen");
  }
  for (long row = corners[0]; row <= corners[2]; ++row) {
    std::string line;
    for (long column = corners[1]; column <= corners[3]; ++column) {
      const std::uint8_t colour = video.read_dot(static_cast<int>(row), static_cast<int>(column));
      line += colour == 0 ? '.' : static_cast<char>('0' + colour);
    }
    context.out.write(line + "\n");
  }
}

// The screen as the card shows it, text modes in the ROM font.
void png(RunContext& context, std::string_view arguments) {
  const auto words = split_words(arguments);
  if (words.size() != 1) throw ScriptError("wants the FILE to write");
  const std::string file(words[0]);
  if (!render::write_png(file, render::render_screen(context.machine.video()))) {
    throw ScriptError("cannot write " + file);
  }
}

}  // namespace

void add_graphics_directives(DirectiveRegistry& registry) {
  registry.add(
      ".dots", "R0 C0 R1 C1  prints a rectangle of graphics dots ('.' for colour 0)", dots);
  registry.add(".png", "FILE  writes the screen as a PNG", png);
}

}  // namespace stmtrun
