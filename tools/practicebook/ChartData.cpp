#include "practicebook/ChartData.h"

#include <charconv>

#include "content/ChartLine.h"

namespace practicebook {
namespace {

// Chart values are counts, amounts and shares; anything this large is a typing error, and the
// bound keeps every printed number short.
constexpr double kLargestValue = 1e9;

// The value of a plain decimal, or nothing when it is too large to be a chart value.
std::optional<double> value_of(const std::string& word) {
  const bool signed_word = word[0] == '+' || word[0] == '-';
  double value = 0;
  const char* first = word.data() + (signed_word ? 1 : 0);
  const char* last = word.data() + word.size();
  const auto [end, failure] = std::from_chars(first, last, value);
  if (failure != std::errc() || end != last || value >= kLargestValue) return std::nullopt;
  return word[0] == '-' ? -value : value;
}

}  // namespace

std::optional<ChartKind> parse_chart_kind(std::string_view word) {
  if (word == "bar") return ChartKind::kBar;
  if (word == "line") return ChartKind::kLine;
  if (word == "pie") return ChartKind::kPie;
  if (word == "table") return ChartKind::kTable;
  return std::nullopt;
}

std::optional<ChartRow> parse_chart_row(std::string_view line, std::size_t series,
                                        std::string& error) {
  const content::ChartLine split = content::split_chart_line(std::string(line));
  if (split.values.size() != series) {
    error = "a data line reads `label` and " + std::to_string(series) + " value" +
            (series == 1 ? "" : "s") + " (plain decimal numbers); this one has " +
            std::to_string(split.values.size());
    return std::nullopt;
  }
  ChartRow row{split.label, {}};
  for (const std::string& word : split.values) {
    const std::optional<double> value = value_of(word);
    if (!value) {
      error = "the chart value " + word + " is not below 1000000000";
      return std::nullopt;
    }
    row.values.push_back(*value);
  }
  return row;
}

}  // namespace practicebook
