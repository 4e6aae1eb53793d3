#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "content/ItemRating.h"

namespace practicebook {

// What the printed book shows of the course sources: the questions, never the explanations.
// Every text keeps its source lines, joined with '\n'; blank lines separate paragraphs.

enum class ChartKind { kBar, kLine, kPie, kTable };

// One line of a chart's data: the label and one value per series.
struct ChartRow {
  std::string label;
  std::vector<double> values;
};

// A graph of a data-interpretation passage, drawn from the numbers the questions use.
struct Chart {
  ChartKind kind = ChartKind::kBar;
  std::string title;
  std::vector<ChartRow> rows;
  std::vector<std::string> legend;  // one name per series, or empty for a single series
  std::string axis;                 // the name of the value axis, may be empty
  std::size_t series() const { return rows.empty() ? 0 : rows.front().values.size(); }
};

// A reading passage, the data of a quantitative data-interpretation group, or the rules of an
// analytical-reasoning set: printed once, above the items it serves.
struct Passage {
  std::string items;  // the item range it serves, e.g. "17-22"
  std::string text;
  std::vector<Chart> charts;
};

// A figure of a geometry or coordinate item, drawn from its data: named points (the vertices
// and places the marks refer to) and the marks drawn between them, in the item's own units.
struct FigurePoint {
  std::string name;
  double x = 0;
  double y = 0;
  bool labeled = true;  // `spot` places are neither labeled nor drawn
  bool dot = false;     // `dot` points are drawn as filled dots
};

enum class FigureMarkKind { kSegment, kLine, kCircle, kAngle, kRightAngle };

struct FigureMark {
  FigureMarkKind kind = FigureMarkKind::kSegment;
  std::vector<std::string> points;  // segment, line: two; circle: the center; angle: three
  double radius = 0;                // circle only
  std::string label;                // may be empty; in the notation of mathematics
};

struct Figure {
  bool to_scale = true;
  bool axes = false;  // the coordinate plane, its integer ticks from x_min to x_max...
  double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
  std::vector<FigurePoint> points;
  std::vector<FigureMark> marks;
  const FigurePoint* point(const std::string& name) const;
};

struct Item {
  int number = 0;
  std::string type;  // qc, discrete, data, completion, analogy, reading, antonym, ...
  std::string stem;
  std::string column_a;  // quantitative comparison only
  std::string column_b;
  std::vector<std::string> choices;  // the text of (A), (B), ... without the letter
  char key = '\0';
  std::optional<Figure> figure;
  bool is_comparison() const { return type == "qc"; }
};

using Entry = std::variant<Passage, Item>;

struct Section {
  std::string name;   // I, II, III, V, VI, VII
  std::string title;  // as on the answer sheet, with the book's page range
  std::string directions;
  std::vector<Entry> entries;  // passages and items in source order
  std::vector<const Item*> items() const;
  // The title split at its page range: "SECTION I -- QUANTITATIVE" and "(PG. 22-27)"; the whole
  // title and nothing when it names no pages.
  std::string heading() const;
  std::string pages() const;
  // The first and last page of the range, 0 and 0 when the title names none.
  int first_page() const;
  int last_page() const;
  // The quantitative sections print their texts as mathematics.
  bool is_quantitative() const;
};

struct Book {
  std::vector<Section> sections;  // in book order
  // The conversion tables of every measure whose sections are all there, made from the items'
  // difficulty ratings by the same model as the course's.
  std::vector<content::MeasureTables> score_tables;
};

}  // namespace practicebook
