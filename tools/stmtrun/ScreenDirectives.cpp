// Directives that show the text screen, the cursor and the mode, and open a course's frames.
#include <string>

#include "DirectiveRegistry.h"
#include "pc/VideoText.h"
#include "runtime/core/Runtime.h"

namespace stmtrun {
namespace {

std::vector<long> integers(std::string_view arguments, std::size_t count, const char* usage) {
  const auto words = split_words(arguments);
  if (words.size() != count) throw ScriptError(std::string("wants ") + usage);
  std::vector<long> values;
  for (const std::string_view word : words) values.push_back(parse_integer(word));
  return values;
}

// Rows R0 to R1, one line each: every column of the row, PC characters written as Unicode,
// trailing blanks kept. Graphics screens show the characters their cells hold in the ROM font.
void text(RunContext& context, std::string_view arguments) {
  const auto rows = integers(arguments, 2, "R0 R1");
  if (rows[0] < 0 || rows[1] < rows[0] || rows[1] >= pc::Video::kRows) {
    throw ScriptError("the rows are not on the screen");
  }
  for (long row = rows[0]; row <= rows[1]; ++row) {
    context.out.write(pc::row_text(context.machine.video(), static_cast<int>(row)) + "\n");
  }
}

// The attribute bytes of N cells from (R, C), as decimal numbers separated by blanks.
void attr(RunContext& context, std::string_view arguments) {
  const auto cells = integers(arguments, 3, "R C N");
  const pc::Video& video = context.machine.video();
  if (cells[0] < 0 || cells[0] >= pc::Video::kRows || cells[1] < 0 || cells[2] < 0 ||
      cells[1] + cells[2] > video.text_columns()) {
    throw ScriptError("the cells are not on the screen");
  }
  std::string line;
  for (long i = 0; i < cells[2]; ++i) {
    if (i > 0) line += ' ';
    line += std::to_string(
        video.attribute_at(static_cast<int>(cells[0]), static_cast<int>(cells[1] + i)));
  }
  context.out.write(line + "\n");
}

// cursor=R,C shape=S,E
void cursor(RunContext& context, std::string_view arguments) {
  expect_no_arguments(arguments);
  const pc::Video& video = context.machine.video();
  context.out.write("cursor=" + std::to_string(video.cursor_row()) + "," +
                    std::to_string(video.cursor_column()) +
                    " shape=" + std::to_string(video.cursor_start()) + "," +
                    std::to_string(video.cursor_end()) + "\n");
}

// mode=N kind=K aspect=A/B
void mode(RunContext& context, std::string_view arguments) {
  expect_no_arguments(arguments);
  const runtime::ScreenState& state = context.rt.state().screen;
  context.out.write("mode=" + std::to_string(context.machine.video().video_mode()) +
                    " kind=" + std::string(1, state.display_kind) +
                    " aspect=" + std::to_string(state.circle_aspect.numerator) + "/" +
                    std::to_string(state.circle_aspect.denominator) + "\n");
}

// Opens BASE.FRM and BASE.IND as the course's frame store, as start-up does.
void frames(RunContext& context, std::string_view arguments) {
  const auto words = split_words(arguments);
  if (words.size() != 1) throw ScriptError("wants the BASE name");
  const std::string base(words[0]);
  auto frame_file = context.machine.files().open_read(base + ".FRM");
  auto index_file = context.machine.files().open_read(base + ".IND");
  if (!frame_file || !index_file) throw ScriptError("cannot open " + base + ".FRM and .IND");
  context.rt.state().frames.frame_file = std::move(frame_file);
  context.rt.state().frames.index_file = std::move(index_file);
}

}  // namespace

void add_screen_directives(DirectiveRegistry& registry) {
  registry.add(".text", "R0 R1  prints screen rows R0 to R1, one line each", text);
  registry.add(".attr", "R C N  prints the attributes of N cells from (R, C) in decimal", attr);
  registry.add(".cursor", " prints cursor=R,C shape=S,E", cursor);
  registry.add(".mode", " prints mode=N kind=K aspect=A/B", mode);
  registry.add(".frames", "BASE  opens BASE.FRM and BASE.IND as the course's frames", frames);
}

}  // namespace stmtrun
