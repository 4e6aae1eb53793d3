#include "practicebook/ChartSource.h"

#include "practicebook/ChartData.h"
#include "practicebook/FieldText.h"

namespace practicebook {
namespace {

// A chart as written: its field and the legend and axis fields that belong to it.
struct ChartFields {
  const content::Field* chart = nullptr;
  const content::Field* legend = nullptr;
  const content::Field* axis = nullptr;
};

class ChartReader {
 public:
  ChartReader(const content::SourceFile& file, content::Diagnostics& diagnostics)
      : file_(file), diagnostics_(diagnostics) {}

  std::vector<Chart> read(const content::Block& passage) {
    std::vector<ChartFields> written;
    for (const content::Field& field : passage.fields) {
      if (field.name == "chart") {
        written.push_back({&field});
      } else if (field.name == "legend" || field.name == "axis") {
        if (written.empty()) {
          error(field.line, "@" + field.name + " belongs to a @chart above it");
          continue;
        }
        (field.name == "legend" ? written.back().legend : written.back().axis) = &field;
      }
    }
    std::vector<Chart> charts;
    for (const ChartFields& fields : written) charts.push_back(chart(fields));
    return charts;
  }

 private:
  void error(int line, const std::string& message) {
    diagnostics_.error(file_.place(line), message);
  }

  Chart chart(const ChartFields& fields) {
    Chart chart;
    const std::vector<std::string> words = content::split_words(fields.chart->argument);
    const std::optional<ChartKind> kind = words.empty() ? std::nullopt : parse_chart_kind(words[0]);
    if (!kind) error(fields.chart->line, "a chart reads `@chart bar|line|pie|table TITLE`");
    chart.kind = kind.value_or(ChartKind::kBar);
    const std::string& argument = fields.chart->argument;
    const auto title = argument.find_first_not_of(' ', argument.find(' '));
    chart.title = title == std::string::npos ? "" : argument.substr(title);
    if (fields.legend != nullptr) {
      for (const content::SourceLine& line : fields.legend->text())
        chart.legend.push_back(line.text);
    }
    chart.axis = field_text(fields.axis);
    const std::size_t series = chart.legend.empty() ? 1 : chart.legend.size();
    for (const content::SourceLine& line : fields.chart->lines) {
      if (line.text.empty()) continue;
      std::string reason;
      if (std::optional<ChartRow> row = parse_chart_row(line.text, series, reason)) {
        check_pie_value(chart, *row, line.number);
        chart.rows.push_back(std::move(*row));
      } else {
        error(line.number,
              reason + (chart.legend.empty() ? "; several values a line need a "
                                               "@legend naming the series"
                                             : ", one per @legend name"));
      }
    }
    if (chart.rows.empty()) error(fields.chart->line, "the chart has no data lines");
    if (chart.kind == ChartKind::kPie && series != 1) {
      error(fields.chart->line, "a pie chart has one value a line and no @legend");
    }
    return chart;
  }

  void check_pie_value(const Chart& chart, const ChartRow& row, int line) {
    if (chart.kind != ChartKind::kPie) return;
    for (const double value : row.values) {
      if (value <= 0) error(line, "a pie chart's values are shares: each must be above 0");
    }
  }

  const content::SourceFile& file_;
  content::Diagnostics& diagnostics_;
};

}  // namespace

std::vector<Chart> passage_charts(const content::SourceFile& file, const content::Block& passage,
                                  content::Diagnostics& diagnostics) {
  return ChartReader(file, diagnostics).read(passage);
}

}  // namespace practicebook
