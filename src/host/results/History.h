#pragma once
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/results/ResultsStore.h"

namespace host {

// --history: a table of the saved attempts, newest first (numbered from the first one, as
// --report=N counts them). Gives the exit code: 0, or 1 with no attempts saved.
int print_history(const ResultsStore& store, std::ostream& out, std::ostream& errors);

// --report[=N]: the page of attempt N (0: the latest), with the attempt's number from 1;
// nothing when there is no such attempt (`errors` says why).
struct ReportPage {
  std::size_t attempt = 0;
  std::string html;
};
std::optional<ReportPage> report_page(const ResultsStore& store, int attempt, std::ostream& errors);

// The page of one attempt: every item's response and key, the scores and the analysis, with
// the scaled scores of all attempts (oldest first) as a line chart and right, wrong and
// omitted per type of question as bars; made to print cleanly.
std::string report_html(const std::vector<Attempt>& oldest_first, std::size_t shown);

}  // namespace host
