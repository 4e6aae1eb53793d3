#pragma once
#include <filesystem>
#include <ostream>

#include "host/results/ResultsStore.h"

namespace host {

// --report[=N] FILE: writes the page of attempt N (0: the latest) to FILE. Gives the exit code.
int write_report(const ResultsStore& store, int attempt, const std::filesystem::path& file,
                 std::ostream& out, std::ostream& errors);

}  // namespace host
