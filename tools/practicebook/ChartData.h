#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "practicebook/Book.h"

namespace practicebook {

// `bar`, `line`, `pie` or `table`; nothing for any other word.
std::optional<ChartKind> parse_chart_kind(std::string_view word);

// One data line `label value...` of a chart with `series` values a line: the numbers at the end
// of the line are the values (plain decimals: an optional sign, digits, an optional point), the
// words before them the label; the first word is always label, so it may itself be a number
// (`2020 120 95`). Nothing, with the reason in `error`, unless there are exactly `series` values.
std::optional<ChartRow> parse_chart_row(std::string_view line, std::size_t series,
                                        std::string& error);

}  // namespace practicebook
