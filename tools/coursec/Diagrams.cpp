/*
 * Reads the drawing statements laid over frames and checks that radicals suit the text beneath
 * them. Diagrams::read keeps the lines that are well formed and reports the others. Later, check
 * takes a compiled frame with its placement, looks up the statements for that frame through of,
 * and compares screen cells with the cells each radical touches. Statements give screen positions
 * while frames hold lines of their own, so cell_at translates between the two. Only RADICL
 * statements are checked against the text; the other kinds are just stored.
 */
#include "coursec/Diagrams.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "content/SourceFile.h"

namespace coursec {
namespace {

// The error message in Diagrams::read spells out the same names, so a change here has to be made
// there too.
constexpr std::array<std::string_view, 5> kMnemonics{
    "RADICL", "CIRCLE", "FILLRG", "DRLINE", "GRTEXT"};

// The first three numbers of a RADICL text: row, column, cell count.
std::optional<std::array<int, 3>> radical_cells(std::string_view fields) {
  // Each of the three numbers must be followed by a comma, so a further field has to be announced:
  // `5,12,3,1` gives 5, 12 and 3, while `5,12,3` gives nothing. What stands after the third comma
  // is not read here.
  std::array<int, 3> numbers{};
  for (int& number : numbers) {
    const auto [end, error] = std::from_chars(fields.data(), fields.data() + fields.size(), number);
    if (error != std::errc() || end == fields.data() + fields.size() || *end != ',') return {};
    fields.remove_prefix(static_cast<std::size_t>(end - fields.data()) + 1);
  }
  return numbers;
}

// The cell of the frame shown at a screen position; a blank beyond the frame's text.
char cell_at(const CompiledFrame& frame, const Placement& placement, int row, int column) {
  const int line = row - placement.row;
  const int at = column - placement.column;
  if (line < 0 || at < 0 || line >= static_cast<int>(frame.screen_lines.size())) return ' ';
  const std::string& text = frame.screen_lines[static_cast<std::size_t>(line)];
  return at < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(at)] : ' ';
}

}  // namespace

Diagrams Diagrams::read(const std::filesystem::path& path, const std::string& name,
                        content::Diagnostics& diagnostics) {
  Diagrams diagrams;
  content::read_word_lines(
      path,
      name,
      diagnostics,
      [&](const std::vector<std::string>& words, const content::Place& place) {
        Diagram diagram{0, {}, {}, place};
        const auto [end, error] =
            std::from_chars(words[0].data(), words[0].data() + words[0].size(), diagram.frame);
        // The size is tested first, because words[1] exists only when there are enough words.
        const bool known =
            words.size() == 3 &&
            std::find(kMnemonics.begin(), kMnemonics.end(), words[1]) != kMnemonics.end();
        // The test of `end` refuses a frame number with something trailing it, such as `64x`.
        if (error != std::errc() || end != words[0].data() + words[0].size() || !known) {
          diagnostics.error(place,
                            "a diagram reads `FRAME MNEMONIC FIELDS` with one of RADICL, "
                            "CIRCLE, FILLRG, DRLINE, GRTEXT");
          return;
        }
        diagram.mnemonic = words[1];
        diagram.fields = words[2];
        // Refusing unreadable radicals here is what lets check use the result of radical_cells
        // without testing it again.
        if (diagram.mnemonic == "RADICL" && !radical_cells(diagram.fields)) {
          diagnostics.error(place, "a radical reads `RADICL ROW,COLUMN,CELLS,COLOUR`");
          return;
        }
        diagrams.diagrams_.push_back(diagram);
      });
  return diagrams;
}

// The pointers lead into diagrams_, so they are good only while this object lives and its list is
// unchanged.
std::vector<const Diagram*> Diagrams::of(int frame) const {
  std::vector<const Diagram*> found;
  for (const Diagram& diagram : diagrams_) {
    if (diagram.frame == frame) found.push_back(&diagram);
  }
  return found;
}

void Diagrams::check(const CompiledFrame& frame, const Placement& placement,
                     content::Diagnostics& diagnostics) const {
  // The source line shown on a screen row; the frame's first line for rows beyond its text.
  const auto source_line = [&](int row) {
    // A bar can lie on the row above the frame, which gives line -1 here; the message then names
    // the place where the frame starts.
    const int line = row - placement.row;
    return line >= 0 && line < static_cast<int>(frame.line_numbers.size())
               ? frame.line_numbers[static_cast<std::size_t>(line)]
               : frame.place.line;
  };
  for (const Diagram* diagram : of(frame.number)) {
    if (diagram->mnemonic != "RADICL") continue;
    // The dereference relies on read having dropped every RADICL line whose fields do not parse.
    const auto [row, column, cells] = *radical_cells(diagram->fields);
    const std::string where = frame.what + ": the radical of " + diagram->place.file + ":" +
                              std::to_string(diagram->place.line) + " ";
    // The error is placed at the frame's own line, where the text can be changed, and the message
    // names the line of the diagram.
    const auto refuse = [&](int at_row, const std::string& what) {
      diagnostics.error({frame.place.file, source_line(at_row)}, where + what);
    };
    // The sign takes the two columns left of the radicand. For column 12 and 3 cells these are 10
    // and 11, the radicand takes 12 to 14 and the bar spans 10 to 14.
    for (int sign = column - 2; sign < column; ++sign) {
      if (cell_at(frame, placement, row, sign) != ' ') {
        refuse(row,
               "draws its sign over column " + std::to_string(sign) + " of row " +
                   std::to_string(row) + ", which must be blank");
      }
    }
    // Every cell under the bar needs a character, so a blank in the middle of the radicand is
    // refused as well, with one message per column.
    for (int under = column; under < column + cells; ++under) {
      if (cell_at(frame, placement, row, under) == ' ') {
        refuse(row,
               "has nothing under its bar at column " + std::to_string(under) + " of row " +
                   std::to_string(row));
      }
    }
    // The bar runs along the lowest dot row of the row above, from the sign's top to the end
    // of the radicand: text there would be struck through.
    for (int over = column - 2; over < column + cells; ++over) {
      // If the radical stands on the frame's first row, cell_at gives blanks for the row above and
      // nothing is refused.
      if (cell_at(frame, placement, row - 1, over) != ' ') {
        refuse(row - 1,
               "runs its bar through column " + std::to_string(over) + " of row " +
                   std::to_string(row - 1) + ", which must be blank");
      }
    }
  }
}

}  // namespace coursec
