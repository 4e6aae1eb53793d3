/*
 * Turns the statements of a figure field into a Figure, one line at a time. Each line is split
 * into words, its first word picks a handler, and the handler checks the rest before adding to the
 * one Figure that the reader builds up. A faulty line is reported and adds nothing, while reading
 * goes on, so one pass can report faults on several lines. Marks refer to points by name and are
 * checked against the points read so far, so a point must stand above the marks that use it.
 */
#include "practicebook/FigureSource.h"

#include <charconv>
#include <sstream>

namespace practicebook {
namespace {

std::vector<std::string> words_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The words from `from` on, joined by blanks.
std::string rest_of(const std::vector<std::string>& words, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < words.size(); ++i) text += (text.empty() ? "" : " ") + words[i];
  return text;
}

// The whole word must be a number: `2.5` passes, while `2.5cm` stops early at `c` and gives
// nothing, as does a value out of range for a double.
std::optional<double> number(const std::string& word) {
  double value = 0;
  const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (failure != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// Serves for one figure only, since `figure_` gathers state and is not reset between calls of
// read. It keeps references to the file and the diagnostics, which must outlive it.
class FigureReader {
 public:
  FigureReader(const content::SourceFile& file, content::Diagnostics& diagnostics)
      : file_(file), diagnostics_(diagnostics) {}

  Figure read(const content::Field& field) {
    if (field.argument == "not to scale") {
      figure_.to_scale = false;
    } else if (!field.argument.empty()) {
      error(field.line, "a figure is drawn to scale unless its @figure says `not to scale`");
    }
    for (const content::SourceLine& line : field.lines) statement(line);
    return figure_;
  }

 private:
  void error(int line, const std::string& message) {
    diagnostics_.error(file_.place(line), message);
  }

  // A blank line is no statement and is passed over without a fault.
  void statement(const content::SourceLine& line) {
    const std::vector<std::string> words = words_of(line.text);
    if (words.empty()) return;
    const std::string& verb = words[0];
    if (verb == "point" || verb == "dot" || verb == "spot") {
      place(line.number, words);
    } else if (verb == "axes") {
      axes(line.number, words);
    } else if (verb == "segment" || verb == "line") {
      mark(line.number,
           words,
           verb == "segment" ? FigureMarkKind::kSegment : FigureMarkKind::kLine,
           2,
           verb == "line");
    } else if (verb == "angle") {
      mark(line.number, words, FigureMarkKind::kAngle, 3, true);
    } else if (verb == "right") {
      mark(line.number, words, FigureMarkKind::kRightAngle, 3, false);
    } else if (verb == "circle") {
      circle(line.number, words);
    } else {
      error(line.number,
            "a figure knows no `" + verb +
                "` (point, dot, spot, axes, segment, line, circle, angle, right)");
    }
  }

  // The length is tested before `words[2]` and `words[3]` are touched, so a short line ends in the
  // message. Names are unique because marks find their points by name; of two equal names the
  // first stays.
  void place(int line, const std::vector<std::string>& words) {
    const auto x = words.size() == 4 ? number(words[2]) : std::nullopt;
    const auto y = words.size() == 4 ? number(words[3]) : std::nullopt;
    if (!x || !y) return error(line, "write `" + words[0] + " NAME X Y`");
    if (figure_.point(words[1]) != nullptr) {
      return error(line, "point " + words[1] + " is placed twice");
    }
    // The two flags are labeled and dot: `point` gives true, false; `dot` true, true; `spot`
    // false, false, a place that marks can use but that prints nothing itself.
    figure_.points.push_back({words[1], *x, *y, words[0] != "spot", words[0] == "dot"});
  }

  void axes(int line, const std::vector<std::string>& words) {
    std::vector<double> bounds;
    for (std::size_t i = 1; i < words.size(); ++i) {
      if (const auto value = number(words[i])) bounds.push_back(*value);
    }
    // Both counts are needed: `axes 0 5 x 0 5` has four numbers but six words. They also come
    // first so that `bounds` is indexed only when it holds four values.
    if (words.size() != 5 || bounds.size() != 4 || bounds[0] >= bounds[1] ||
        bounds[2] >= bounds[3]) {
      return error(line, "write `axes XMIN XMAX YMIN YMAX`, each minimum below its maximum");
    }
    figure_.axes = true;
    figure_.x_min = bounds[0];
    figure_.x_max = bounds[1];
    figure_.y_min = bounds[2];
    figure_.y_max = bounds[3];
  }

  void mark(int line, const std::vector<std::string>& words, FigureMarkKind kind,
            std::size_t points, bool needs_label) {
    // With two points and a required label, `line A B` has three words and fails, while `line A B
    // m` has four and passes.
    if (words.size() < points + 1 || (needs_label && words.size() < points + 2)) {
      return error(line,
                   "`" + words[0] + "` names " + std::to_string(points) + " points" +
                       (needs_label ? " and its label" : ""));
    }
    // The words after the points form the label, so `segment A B 5 cm` is labeled `5 cm` and
    // `segment A B` gets an empty label. The radius is 0 because only circles use it.
    FigureMark mark{kind,
                    {words.begin() + 1, words.begin() + 1 + static_cast<long>(points)},
                    0,
                    rest_of(words, points + 1)};
    if (known(line, mark.points)) figure_.marks.push_back(mark);
  }

  void circle(int line, const std::vector<std::string>& words) {
    const auto radius = words.size() >= 3 ? number(words[2]) : std::nullopt;
    if (!radius || *radius <= 0) {
      return error(line, "write `circle CENTER RADIUS [LABEL]` with a positive radius");
    }
    FigureMark mark{FigureMarkKind::kCircle, {words[1]}, *radius, rest_of(words, 3)};
    if (known(line, mark.points)) figure_.marks.push_back(mark);
  }

  // Stops at the first missing name, so a mark gives at most one such fault. The drawing code
  // dereferences the looked-up points without a null test and relies on this check.
  bool known(int line, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      if (figure_.point(name) == nullptr) {
        error(line, "point " + name + " is not placed above this line");
        return false;
      }
    }
    return true;
  }

  const content::SourceFile& file_;
  content::Diagnostics& diagnostics_;
  Figure figure_;
};

}  // namespace

std::optional<Figure> item_figure(const content::SourceFile& file, const content::Field* field,
                                  content::Diagnostics& diagnostics) {
  if (field == nullptr) return std::nullopt;
  return FigureReader(file, diagnostics).read(*field);
}

}  // namespace practicebook
