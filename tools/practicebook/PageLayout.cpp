#include "practicebook/PageLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "practicebook/HtmlText.h"

namespace practicebook {
namespace {

// Characters of the book's body type in a line of one column, and in half a column.
constexpr double kColumnCharacters = 46;
constexpr double kHalfColumnCharacters = 20;
// The blank between entries, a graph and a figure, in lines.
constexpr double kEntryGap = 1.2;
constexpr double kChartLines = 17;
constexpr double kFigureLines = 14;

double text_lines(std::string_view text, double width) {
  double lines = 0;
  for (const std::string& line : printed_lines(text)) {
    if (line.find_first_not_of(' ') == std::string::npos) {
      lines += 0.5;
    } else {
      lines += std::ceil(static_cast<double>(line.size()) / width);
    }
  }
  return lines;
}

double chart_lines(const Chart& chart) {
  return chart.kind == ChartKind::kTable ? 3 + static_cast<double>(chart.rows.size()) : kChartLines;
}

double item_lines(const Item& item) {
  double lines = kEntryGap + (item.stem.empty() ? 0 : text_lines(item.stem, kColumnCharacters));
  if (item.figure) lines += kFigureLines;
  if (item.is_comparison()) {
    return lines + 1 +
           std::max(text_lines(item.column_a, kHalfColumnCharacters),
                    text_lines(item.column_b, kHalfColumnCharacters)) +
           2.2;
  }
  for (const std::string& choice : item.choices) lines += text_lines(choice, kColumnCharacters - 5);
  return lines;
}

double passage_lines(const Passage& passage) {
  double lines = kEntryGap + 1 + text_lines(passage.text, kColumnCharacters);
  for (const Chart& chart : passage.charts) lines += chart_lines(chart);
  return lines;
}

}  // namespace

double entry_lines(const Entry& entry) {
  if (const Item* item = std::get_if<Item>(&entry)) return item_lines(*item);
  return passage_lines(std::get<Passage>(entry));
}

// The title and the directions run across both columns: their lines count twice.
double head_lines(const Section& section) {
  return 2 * (2.5 + text_lines(section.directions, 2 * kColumnCharacters));
}

std::vector<std::vector<std::size_t>> section_pages(const Section& section, std::size_t pages) {
  const std::size_t n = section.entries.size();
  std::vector<std::vector<std::size_t>> layout(pages);
  if (pages == 0) return layout;
  // Prefix sums of the entries' lines; a cut after entry i - 1 is allowed unless it is a passage.
  std::vector<double> before(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i) before[i + 1] = before[i] + entry_lines(section.entries[i]);
  const auto may_cut = [&](std::size_t at) {
    return at == 0 || at == n || std::holds_alternative<Item>(section.entries[at - 1]);
  };
  const double head = head_lines(section);
  const auto weight = [&](std::size_t from, std::size_t to) {
    return before[to] - before[from] + (from == 0 ? head : 0);
  };
  // best[p][i]: the least sum of the squared page weights laying the first i entries on p
  // pages; squares spread the entries evenly and leave no page empty that need not be.
  constexpr double kNone = std::numeric_limits<double>::infinity();
  std::vector<std::vector<double>> best(pages + 1, std::vector<double>(n + 1, kNone));
  std::vector<std::vector<std::size_t>> cut(pages + 1, std::vector<std::size_t>(n + 1, 0));
  best[0][0] = 0;
  for (std::size_t p = 1; p <= pages; ++p) {
    for (std::size_t i = 0; i <= n; ++i) {
      if (!may_cut(i)) continue;
      for (std::size_t j = 0; j <= i; ++j) {
        if (best[p - 1][j] == kNone || !may_cut(j)) continue;
        const double page = j == i ? 0 : weight(j, i);
        const double cost = best[p - 1][j] + page * page;
        if (cost < best[p][i]) {
          best[p][i] = cost;
          cut[p][i] = j;
        }
      }
    }
  }
  for (std::size_t p = pages, end = n; p > 0; --p) {
    const std::size_t from = cut[p][end];
    for (std::size_t i = from; i < end; ++i) layout[p - 1].push_back(i);
    end = from;
  }
  return layout;
}

}  // namespace practicebook
