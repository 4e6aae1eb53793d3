/*
 * Builds the whole page in memory before touching the file, so asking for an attempt that does not
 * exist leaves an earlier report in place; either failure gives exit code 1.
 */
#include "host/results/ReportFile.h"

#include "host/folders/UserFolders.h"
#include "host/results/History.h"

namespace host {

int write_report(const ResultsStore& store, int attempt, const std::filesystem::path& file,
                 std::ostream& out, std::ostream& errors) {
  const std::optional<ReportPage> page = report_page(store, attempt, errors);
  if (!page) return 1;
  if (const auto failed = write_private_file(file, page->html)) {
    errors << "bubblesheet: cannot write the report: " << *failed << '\n';
    return 1;
  }
  out << "Wrote the report of attempt " << page->attempt << " to " << file.string() << '\n';
  return 0;
}

}  // namespace host
