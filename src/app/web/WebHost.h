#pragma once
#include <memory>
#include <optional>
#include <string>

#include "frontends/web/WebFrontEnd.h"
#include "host/journal/Journal.h"
#include "host/journal/JournalOutput.h"
#include "host/journal/JournalPlace.h"
#include "host/journal/ReplayMuted.h"
#include "host/results/HostProgress.h"
#include "host/results/ResultsFolder.h"
#include "host/web/BrowserStorage.h"
#include "host/web/PagePrinter.h"
#include "host/web/PageProgress.h"
#include "host/web/WebClock.h"
#include "pc/Console.h"
#include "pc/DosFiles.h"
#include "pc/Machine.h"

namespace app::web {

// The host side of the web edition: the course from the page's own files, the page's canvas
// and keys, and the journal and results in the browser's storage. When the browser refuses
// its storage, the page says so and the test runs without a journal and without saving.
class WebHost {
 public:
  WebHost();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  pc::Machine& machine() { return *machine_; }
  // The exit code when the user left at the resume question.
  std::optional<int> ended_early() const { return ended_early_; }
  // Notes the end of the run in the journal, with its exit code, and stores the journal.
  void program_ended(int code);
  // The saved attempts, their history and reports, handed to the page.
  void show_results();

 private:
  void start_journal(pc::KeySource*& keys, pc::Clock*& clock);

  std::string refusal_;
  std::optional<host::web::BrowserStorage> storage_;
  std::optional<int> ended_early_;
  host::web::WebClock clock_;
  host::web::PagePrinter printer_;
  frontends::WebFrontEnd front_end_;
  pc::StdoutConsole console_;
  pc::DosFiles files_;
  std::unique_ptr<host::JournalPlace> journal_place_;
  std::unique_ptr<host::JournalOutput> journal_file_;
  std::unique_ptr<host::web::StoredJournalOutput> journal_output_;
  std::unique_ptr<host::Journal> journal_;
  std::optional<host::JournaledOutputs> journaled_;
  std::unique_ptr<host::ResultsFolder> results_folder_;
  std::unique_ptr<host::web::StoredResults> results_;
  std::unique_ptr<host::HostProgress> progress_;
  host::web::PageProgress page_progress_;
  std::unique_ptr<pc::BothProgress> both_progress_;
  std::unique_ptr<pc::Machine> machine_;
};

}  // namespace app::web
