#include "practicebook/ChartSvg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "practicebook/HtmlText.h"
#include "practicebook/ValueAxis.h"

namespace practicebook {
namespace {

// The drawing in CSS pixels, drawn at its own size: it fits the printed book's column (3.47
// inches, 333 px), so that a label of kFontSize px prints at 8.25 pt.
constexpr double kWidth = 330;
constexpr double kFontSize = 11;
// How wide a label of DejaVu Sans is, near enough, for placing it: digits and letters average
// six tenths of the font size.
constexpr double kCharWidth = 0.6 * kFontSize;

double label_width(const std::string& text) {
  return static_cast<double>(text.size()) * kCharWidth;
}

// Greys that stay apart on a black-and-white printer, in series order.
constexpr std::array<const char*, 5> kSeriesFills = {
    "#404040", "#b0b0b0", "#ffffff", "#787878", "#e0e0e0"};

const char* series_fill(std::size_t series) { return kSeriesFills[series % kSeriesFills.size()]; }

std::string coordinate(double value) { return format_number(std::round(value * 10) / 10); }

std::string text_element(double x, double y, const char* anchor, const std::string& text,
                         const std::string& extra = "") {
  return "<text x=\"" + coordinate(x) + "\" y=\"" + coordinate(y) + "\" text-anchor=\"" + anchor +
         "\"" + extra + ">" + escape_html(text) + "</text>\n";
}

// What the chart shows, in words, for a reader who cannot see it: its title, the axis, and
// every row with its values by series.
std::string chart_description(const Chart& chart) {
  const char* kind = chart.kind == ChartKind::kPie    ? "Pie chart"
                     : chart.kind == ChartKind::kLine ? "Line graph"
                                                      : "Bar graph";
  std::string text = std::string(kind) + ": " + chart.title + ".";
  if (!chart.axis.empty()) text += " " + chart.axis + ".";
  for (std::size_t row = 0; row < chart.rows.size(); ++row) {
    text += (row == 0 ? " " : "; ") + chart.rows[row].label;
    const std::vector<double>& values = chart.rows[row].values;
    for (std::size_t series = 0; series < values.size(); ++series) {
      text += (series == 0 ? " " : ", ") +
              (series < chart.legend.size() ? chart.legend[series] + " " : std::string()) +
              format_number(values[series]);
    }
  }
  return text + ".";
}

std::string svg_open(const Chart& chart, double height) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart-figure\" viewBox=\"0 0 " +
         coordinate(kWidth) + " " + coordinate(height) + "\" width=\"" + coordinate(kWidth) +
         "\" height=\"" + coordinate(height) + "\" font-size=\"" + coordinate(kFontSize) +
         "\" role=\"img\" aria-label=\"" + escape_html(chart_description(chart)) + "\">\n";
}

// The plotting area of a bar or line chart: the value axis at the left, the row labels below.
struct Plot {
  double left = 58;
  double right = kWidth - 8;
  double top = 14;
  double bottom = 170;
  ValueAxis axis;
  std::size_t rows = 1;
  // Row labels wider than their rows are set slanting, reading up to the right.
  bool slanted = false;
  double label_depth = 18;  // from the plot's foot to the labels' foot
  double y(double value) const { return bottom - axis.fraction(value) * (bottom - top); }
  double row_width() const { return (right - left) / static_cast<double>(rows); }
  double row_centre(std::size_t row) const {
    return left + (static_cast<double>(row) + 0.5) * row_width();
  }
};

Plot plot_for(const Chart& chart) {
  std::vector<double> values;
  for (const ChartRow& row : chart.rows)
    values.insert(values.end(), row.values.begin(), row.values.end());
  Plot plot;
  plot.axis = value_axis_for(values);
  plot.rows = std::max<std::size_t>(chart.rows.size(), 1);
  double widest = 0;
  for (const ChartRow& row : chart.rows) widest = std::max(widest, label_width(row.label));
  if (widest > plot.row_width() - 4) {
    plot.slanted = true;
    plot.label_depth = 8 + (widest + kFontSize) * std::numbers::sqrt2 / 2;
  }
  return plot;
}

std::string axes_svg(const Chart& chart, const Plot& plot) {
  std::string out = "<g class=\"axes\">\n";
  for (const double tick : plot.axis.ticks()) {
    const std::string y = coordinate(plot.y(tick));
    out += "<line x1=\"" + coordinate(plot.left) + "\" y1=\"" + y + "\" x2=\"" +
           coordinate(plot.right) + "\" y2=\"" + y + "\" class=\"grid\"/>\n";
    out += text_element(plot.left - 6, plot.y(tick) + 4, "end", format_number(tick));
  }
  out += "<line x1=\"" + coordinate(plot.left) + "\" y1=\"" + coordinate(plot.top) + "\" x2=\"" +
         coordinate(plot.left) + "\" y2=\"" + coordinate(plot.bottom) + "\" class=\"axis\"/>\n";
  const std::string zero = coordinate(plot.y(0));
  out += "<line x1=\"" + coordinate(plot.left) + "\" y1=\"" + zero + "\" x2=\"" +
         coordinate(plot.right) + "\" y2=\"" + zero + "\" class=\"axis\"/>\n";
  for (std::size_t row = 0; row < chart.rows.size(); ++row) {
    const double x = plot.row_centre(row);
    if (plot.slanted) {
      const double y = plot.bottom + 12;
      out += text_element(
          x + 4,
          y,
          "end",
          chart.rows[row].label,
          " transform=\"rotate(-45 " + coordinate(x + 4) + " " + coordinate(y) + ")\"");
    } else {
      out += text_element(x, plot.bottom + plot.label_depth, "middle", chart.rows[row].label);
    }
  }
  if (!chart.axis.empty()) {
    const double middle = (plot.top + plot.bottom) / 2;
    out += text_element(12,
                        middle,
                        "middle",
                        chart.axis,
                        " transform=\"rotate(-90 12 " + coordinate(middle) + ")\"");
  }
  return out + "</g>\n";
}

// One swatch and name per series, in a row under the plot.
std::string legend_svg(const Chart& chart, double y) {
  std::string out = "<g class=\"legend\">\n";
  constexpr double kLeft = 20;
  const double width =
      (kWidth - kLeft) / static_cast<double>(std::max<std::size_t>(chart.legend.size(), 1));
  for (std::size_t series = 0; series < chart.legend.size(); ++series) {
    const double x = kLeft + static_cast<double>(series) * width;
    out += "<rect x=\"" + coordinate(x) + "\" y=\"" + coordinate(y - 10) +
           "\" width=\"12\" height=\"12\" fill=\"" + series_fill(series) +
           "\" class=\"swatch\"/>\n";
    out += text_element(x + 18, y, "start", chart.legend[series]);
  }
  return out + "</g>\n";
}

double legend_line(const Plot& plot) { return plot.bottom + plot.label_depth + 24; }

double plotted_height(const Chart& chart, const Plot& plot) {
  return chart.legend.empty() ? plot.bottom + plot.label_depth + 8 : legend_line(plot) + 8;
}

std::string bar_marks(const Chart& chart, const Plot& plot) {
  std::string out;
  const double group = plot.row_width() * 0.7;
  const double bar = group / static_cast<double>(std::max<std::size_t>(chart.series(), 1));
  for (std::size_t row = 0; row < chart.rows.size(); ++row) {
    const std::vector<double>& values = chart.rows[row].values;
    for (std::size_t series = 0; series < values.size(); ++series) {
      const double value = values[series];
      const double x = plot.row_centre(row) - group / 2 + static_cast<double>(series) * bar;
      const double top = plot.y(std::max(value, 0.0));
      const double bottom = plot.y(std::min(value, 0.0));
      out += "<rect class=\"mark\" x=\"" + coordinate(x) + "\" y=\"" + coordinate(top) +
             "\" width=\"" + coordinate(bar) + "\" height=\"" + coordinate(bottom - top) +
             "\" fill=\"" + series_fill(series) + "\"/>\n";
      const double label_y = value < 0 ? bottom + 13 : top - 4;
      out += text_element(x + bar / 2, label_y, "middle", format_number(value), " class=\"value\"");
    }
  }
  return out;
}

std::string line_marks(const Chart& chart, const Plot& plot) {
  std::string out;
  for (std::size_t series = 0; series < chart.series(); ++series) {
    std::string points;
    std::string marks;
    for (std::size_t row = 0; row < chart.rows.size(); ++row) {
      const double value = chart.rows[row].values[series];
      const double x = plot.row_centre(row);
      const double y = plot.y(value);
      points += (row == 0 ? "" : " ") + coordinate(x) + "," + coordinate(y);
      marks += "<circle class=\"mark\" cx=\"" + coordinate(x) + "\" cy=\"" + coordinate(y) +
               "\" r=\"4\" fill=\"" + series_fill(series) + "\"/>\n";
      marks += text_element(x, y - 8, "middle", format_number(value), " class=\"value\"");
    }
    out += "<polyline class=\"trace\" points=\"" + points + "\"/>\n" + marks;
  }
  return out;
}

// Each slice's name, and under it its value, outside the circle at the slice's middle.
std::string pie_label(double x, double y, double across, double upward, const ChartRow& row) {
  constexpr double kLine = kFontSize + 2;
  const char* anchor = across > 0.2 ? "start" : across < -0.2 ? "end" : "middle";
  const double first = y + 4 - kLine * (1 + upward) / 2;
  const std::string at = "x=\"" + coordinate(x) + "\"";
  return "<text " + at + " y=\"" + coordinate(first) + "\" text-anchor=\"" + anchor +
         "\" class=\"value\"><tspan " + at + ">" + escape_html(row.label) + "</tspan><tspan " + at +
         " dy=\"" + coordinate(kLine) + "\">" + format_number(row.values.front()) +
         "</tspan></text>\n";
}

std::string pie_svg(const Chart& chart) {
  constexpr double kCentreX = kWidth / 2;
  constexpr double kRadius = 62;
  constexpr double kCentreY = kRadius + 44;
  double total = 0;
  for (const ChartRow& row : chart.rows) total += row.values.front();
  std::string out = svg_open(chart, 2 * kCentreY);
  double start = 0;  // turns from twelve o'clock, clockwise
  const auto point = [&](double turns, double radius) {
    const double angle = 2 * std::numbers::pi * turns;
    return std::pair{kCentreX + radius * std::sin(angle), kCentreY - radius * std::cos(angle)};
  };
  for (std::size_t row = 0; row < chart.rows.size(); ++row) {
    const double share = chart.rows[row].values.front() / total;
    const double end = start + share;
    const char* fill = row % 2 == 0 ? "#ffffff" : "#e0e0e0";
    if (share >= 1) {
      out += "<circle class=\"mark\" cx=\"" + coordinate(kCentreX) + "\" cy=\"" +
             coordinate(kCentreY) + "\" r=\"" + coordinate(kRadius) + "\" fill=\"" + fill +
             "\"/>\n";
    } else {
      const auto [x1, y1] = point(start, kRadius);
      const auto [x2, y2] = point(end, kRadius);
      out += "<path class=\"mark\" d=\"M" + coordinate(kCentreX) + "," + coordinate(kCentreY) +
             " L" + coordinate(x1) + "," + coordinate(y1) + " A" + coordinate(kRadius) + "," +
             coordinate(kRadius) + " 0 " + (share > 0.5 ? "1" : "0") + " 1 " + coordinate(x2) +
             "," + coordinate(y2) + " Z\" fill=\"" + fill + "\"/>\n";
    }
    const double middle = (start + end) / 2;
    const auto [x, y] = point(middle, kRadius + 10);
    const double angle = 2 * std::numbers::pi * middle;
    out += pie_label(x, y, std::sin(angle), std::cos(angle), chart.rows[row]);
    start = end;
  }
  return out + "</svg>\n";
}

}  // namespace

std::string chart_svg(const Chart& chart) {
  if (chart.kind == ChartKind::kPie) return pie_svg(chart);
  const Plot plot = plot_for(chart);
  std::string out = svg_open(chart, plotted_height(chart, plot));
  out += axes_svg(chart, plot);
  out += chart.kind == ChartKind::kLine ? line_marks(chart, plot) : bar_marks(chart, plot);
  if (!chart.legend.empty()) out += legend_svg(chart, legend_line(plot));
  return out + "</svg>\n";
}

}  // namespace practicebook
