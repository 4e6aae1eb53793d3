#include "app/web/WebHost.h"

#include <emscripten.h>

#include "BuildFacts.h"
#include "app/ProgramVersion.h"
#include "app/StartScreens.h"
#include "host/results/History.h"

EM_JS(void, page_tell, (const char* line), { bubblesheetPage.tell(UTF8ToString(line)); });
EM_JS(void, page_results_begin, (), { bubblesheetPage.resultsBegin(); });
EM_JS(void, page_result, (const char* name, const char* json, const char* report),
      { bubblesheetPage.result(UTF8ToString(name), UTF8ToString(json), UTF8ToString(report)); });
EM_JS(void, page_results_end, (const char* problems),
      { bubblesheetPage.resultsEnd(UTF8ToString(problems)); });

namespace app::web {
namespace {

// The page's file system: the course as the build put it there, and the folder kept in the
// browser's storage with the journal (state), the results and what the course writes.
constexpr const char* kCourseFolder = "/course";
constexpr const char* kStoredFolder = "/data";
constexpr const char* kStateFolder = "/data/state";
constexpr const char* kResultsFolder = "/data/results";
constexpr const char* kOutputFolder = "/data/output";

void tell(const std::string& line) { page_tell(line.c_str()); }

}  // namespace

WebHost::WebHost() : files_(kCourseFolder) {
  storage_ = host::web::BrowserStorage::open(kStoredFolder, refusal_);
  if (!storage_) {
    tell("This browser does not let the page keep anything (" + refusal_ +
         "): the test runs without a journal, and its results are not saved.");
  }
  files_.set_output_folder(kOutputFolder);
  files_.set_printer(&printer_);
  pc::KeySource* keys = &front_end_;
  pc::Clock* clock = &clock_;
  pc::Printer* printer = &printer_;
  pc::Console* console = &console_;
  pc::FrontEnd* front_end = &front_end_;
  if (storage_) {
    start_journal(keys, clock);
    if (ended_early_) return;
  }
  if (journal_) {
    journaled_.emplace(printer_, console_, front_end_, files_, *journal_);
    printer = &journaled_->printer();
    console = &journaled_->console();
    front_end = &journaled_->front_end();
  }
  if (storage_) {
    results_folder_ = std::make_unique<host::ResultsFolder>(kResultsFolder);
    results_ = std::make_unique<host::web::StoredResults>(*results_folder_, *storage_);
    progress_ = std::make_unique<host::HostProgress>(
        *clock,
        journal_.get(),
        *results_,
        [this](const std::string& line, bool /*failed*/) {
          tell(line);
          show_results();
        },
        nullptr);
  }
  pc::CourseProgress* progress = &page_progress_;
  if (progress_) {
    both_progress_ = std::make_unique<pc::BothProgress>(*progress_, page_progress_);
    progress = both_progress_.get();
  }
  front_end_.on_results_wanted([this] { show_results(); });
  machine_ = std::make_unique<pc::Machine>(
      pc::MachineParts{*keys, *clock, *console, *printer, files_, front_end, progress});
  if (journal_ && journal_->replaying()) {
    // Nothing is shown or sounded until the replay has caught up; then the screen as it is.
    machine_->set_front_end(nullptr);
    journal_->on_live([this, front_end](bool for_key) {
      machine_->set_front_end(front_end);
      machine_->present(for_key);
      if (journal_->diverged())
        tell("The resumed test stopped replaying early: " + *journal_->diverged());
    });
  }
  show_results();
}

void WebHost::start_journal(pc::KeySource*& keys, pc::Clock*& clock) {
  const auto course = host::identify_course(files_, build_facts::kCourseName);
  if (!course) return;
  journal_place_ = std::make_unique<host::JournalPlace>(kStateFolder, *course, program_version());
  std::string reason;
  if (journal_place_->lock(reason) != host::JournalPlace::Lock::kTaken) {
    tell("This test keeps no journal: " + reason);
    journal_place_.reset();
    return;
  }
  if (!storage_->lock_journal()) {
    const ScreenAnswer answer = ask_on_screen(&front_end_, *keys, in_use_screen(), "CE");
    journal_place_.reset();
    if (answer.kind == ScreenAnswer::Kind::kLetter && answer.letter == 'C') {
      tell("This test keeps no journal: the page is open in another tab or window.");
    } else {
      ended_early_ = 0;
    }
    return;
  }
  std::vector<std::string> notices;
  host::EarlierRun earlier = journal_place_->examine(notices);
  for (const std::string& notice : notices) tell(notice);
  bool resume = false;
  if (earlier.test) {
    const ScreenAnswer answer =
        ask_on_screen(&front_end_, *keys, resume_screen(*earlier.test), "RN");
    if (answer.kind != ScreenAnswer::Kind::kLetter) {
      // Leaving at the question keeps the unfinished test for the next visit.
      ended_early_ = 0;
      return;
    }
    resume = answer.letter == 'R';
  }
  journal_file_ = journal_place_->start(resume ? &earlier : nullptr, reason);
  if (!journal_file_) {
    tell("This test keeps no journal: " + reason);
    return;
  }
  journal_output_ = std::make_unique<host::web::StoredJournalOutput>(*journal_file_, *storage_);
  journal_ = std::make_unique<host::Journal>(
      *keys,
      *clock,
      *journal_output_,
      resume ? std::move(earlier.records) : std::vector<host::JournalRecord>{});
  keys = &journal_->keys();
  clock = &journal_->clock();
}

void WebHost::program_ended(int code) {
  if (!journal_) return;
  if (!journal_->replaying()) journal_->mark(host::RecordKind::kProgramEnded, code);
  journal_->flush();
}

void WebHost::show_results() {
  page_results_begin();
  std::string problems;
  if (results_) {
    std::vector<std::string> unreadable;
    std::vector<host::Attempt> attempts = results_->load(unreadable);
    const std::vector<host::Attempt> oldest_first(attempts.rbegin(), attempts.rend());
    for (std::size_t shown = oldest_first.size(); shown-- > 0;) {
      const host::Attempt& attempt = oldest_first[shown];
      page_result(attempt.file.filename().string().c_str(),
                  host::attempt_json(attempt).c_str(),
                  host::report_html(oldest_first, shown).c_str());
    }
    for (const std::string& line : unreadable) problems += line + "\n";
  }
  page_results_end(problems.c_str());
}

}  // namespace app::web
