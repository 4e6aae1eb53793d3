#include "practicebook/ChartData.h"

#include <cctype>
#include <charconv>
#include <sstream>
#include <vector>

namespace practicebook {
namespace {

// Chart values are counts, amounts and shares; anything this large is a typing error, and the
// bound keeps every printed number short.
constexpr double kLargestValue = 1e9;

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A plain decimal: optional sign, digits with at most one point, at least one digit.
std::optional<double> parse_decimal(const std::string& word) {
  std::size_t at = word.empty() || (word[0] != '+' && word[0] != '-') ? 0 : 1;
  const std::size_t digits_start = at;
  int digits = 0;
  int points = 0;
  for (; at < word.size(); ++at) {
    if (is_digit(word[at])) {
      ++digits;
    } else if (word[at] == '.' && points == 0) {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  double value = 0;
  const char* first = word.data() + digits_start;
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
  std::istringstream stream{std::string(line)};
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  // The values are the numbers at the end of the line; the first word is always label.
  std::size_t label_words = words.size();
  while (label_words > 1 && parse_decimal(words[label_words - 1])) --label_words;
  const std::size_t values = words.size() - label_words;
  if (values != series) {
    error = "a data line reads `label` and " + std::to_string(series) + " value" +
            (series == 1 ? "" : "s") + " (plain decimal numbers below 1000000000); this one has " +
            std::to_string(values);
    return std::nullopt;
  }
  ChartRow row;
  for (std::size_t i = label_words; i < words.size(); ++i) {
    row.values.push_back(*parse_decimal(words[i]));
  }
  for (std::size_t i = 0; i < label_words; ++i) row.label += (i == 0 ? "" : " ") + words[i];
  return row;
}

}  // namespace practicebook
