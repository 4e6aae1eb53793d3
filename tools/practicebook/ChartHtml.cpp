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

std::string table_html(const Chart& chart) {
  std::string out =
      "<table class=\"chart-table\">\n<thead>" + table_head(chart) + "</thead>\n<tbody>\n";
  for (const ChartRow& row : chart.rows) {
    out += "<tr><th>" + escape_html(row.label) + "</th>";
    for (const double value : row.values) {
      out += "<td class=\"mark\">" + format_number(value) + "</td>";
    }
    out += "</tr>\n";
  }
  return out + "</tbody>\n</table>\n";
}

}  // namespace

std::string chart_html(const Chart& chart) {
  return "<figure class=\"chart\">\n<figcaption>" + escape_html(chart.title) + "</figcaption>\n" +
         (chart.kind == ChartKind::kTable ? table_html(chart) : chart_svg(chart)) + "</figure>\n";
}

}  // namespace practicebook
