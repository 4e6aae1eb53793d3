#include "practicebook/ChartHtml.h"

#include "practicebook/ChartSvg.h"
#include "practicebook/HtmlText.h"
#include "practicebook/ValueAxis.h"

namespace practicebook {
namespace {

// The column heads: the series names, else the axis name for the one column of values.
std::string table_head(const Chart& chart) {
  std::string out = "<tr><th></th>";
  if (chart.legend.empty()) {
    out += "<th>" + escape_html(chart.axis) + "</th>";
  } else {
    for (const std::string& name : chart.legend) out += "<th>" + escape_html(name) + "</th>";
  }
  return out + "</tr>\n";
}

// A chart drawn as a picture has its data beside it as a table that only a screen reader
// reads: the print keeps its pages, and its cells are no marks of the chart.
std::string table_html(const Chart& chart, bool for_screen_reader) {
  std::string out =
      std::string("<table class=\"chart-table") +
      (for_screen_reader ? " screen-reader\">\n<caption>" + escape_html(chart.title) + "</caption>"
                         : std::string("\">")) +
      "\n<thead>" + table_head(chart) + "</thead>\n<tbody>\n";
  for (const ChartRow& row : chart.rows) {
    out += "<tr><th>" + escape_html(row.label) + "</th>";
    for (const double value : row.values) {
      out += std::string(for_screen_reader ? "<td>" : "<td class=\"mark\">") +
             format_number(value) + "</td>";
    }
    out += "</tr>\n";
  }
  return out + "</tbody>\n</table>\n";
}

}  // namespace

std::string chart_html(const Chart& chart) {
  return "<figure class=\"chart\">\n<figcaption>" + escape_html(chart.title) + "</figcaption>\n" +
         (chart.kind == ChartKind::kTable ? table_html(chart, false)
                                          : chart_svg(chart) + table_html(chart, true)) +
         "</figure>\n";
}

}  // namespace practicebook
